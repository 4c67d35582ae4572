#pragma once

#include "controller_messages.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One entry of the tune history: what a controller held, when, and how the program learnt it.
namespace history {

enum class Kind {
    Read,     // a report taken in
    Saved,    // a save that went out
    ReadBack, // the report read after a save to check it
};

struct Entry {
    QDateTime time; // UTC, milliseconds
    QString program;
    QString device; // a stable name: /dev/serial/by-id/ link, virtual port name or device path
    int port = 0;   // the port number, 0 when the port was given as a path
    Kind kind = Kind::Read;
    TuningParameters settings;
    std::optional<TuningParameters> before; // a save: what the controller held just before it
};

// What happened, as the window and qtrvctl say it: "read from QTRV", "saved", "read back".
QString KindText(Kind kind);
// The time as written: "2026-12-12T19:20:01.123Z".
QString TimeText(const QDateTime& time);

// The entry as one line of JSON, line end included:
// {"format":"qtrv-history","time":...,"program":...,"device":...,"port":3,"kind":"saved",
//  "settings":{nine keys},"before":{nine keys}}
QByteArray EntryLine(const Entry& entry);
// The same as a JSON object.
QJsonObject EntryObject(const Entry& entry);
// One line (its end may be there or not). Empty when the line is damaged or not an entry:
// every field must be there with its type, and the settings whole and within their ranges.
std::optional<Entry> ParseEntry(const QByteArray& line);

} // namespace history
