#pragma once

#include "controller_messages.h"
#include "history_line.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One entry of the tune history with Qt's types: what a controller held, when, and how the
// program learnt it. The line format itself is plain C++ (history_line.h), shared with the web
// page; these are its Qt faces.
namespace history {

struct Entry {
    QDateTime time; // UTC, milliseconds
    QString program;
    QString device; // a stable name: /dev/serial/by-id/ link, virtual port name or device path
    int port = 0;   // the port number, 0 when the port was given as a path
    Kind kind = Kind::Read;
    TuningParameters settings;
    std::optional<TuningParameters> before; // a save: what the controller held just before it
};

// What happened, in English as the lines keep it: "read from QTRV", "saved", "read back"
// (SayKind says it in the language in use).
QString KindText(Kind kind);
// The time as written: "2026-12-12T19:20:01.123Z".
QString TimeText(const QDateTime& time);

// The entry as one line of JSON, line end included (EntryLineText):
// {"before":{nine keys},"device":...,"format":"qtrv-history","kind":"saved","port":3,
//  "program":...,"settings":{nine keys},"time":...}
QByteArray EntryLine(const Entry& entry);
// The same entry in the plain form (a save's ridingChecks worked out from what it changed), and
// back.
LineEntry ToLineEntry(const Entry& entry);
Entry FromLineEntry(const LineEntry& entry);
// The same as a JSON object.
QJsonObject EntryObject(const Entry& entry);
// One line (its end may be there or not). Empty when the line is damaged or not an entry
// (ParseEntryLine).
std::optional<Entry> ParseEntry(const QByteArray& line);

} // namespace history
