/*
 * Qt-typed faces of the plain line format. ToLineEntry and FromLineEntry copy field by field,
 * turning the time into milliseconds since the epoch and back as UTC, and passing text through
 * std::string. Writing goes Entry, then LineEntry, then EntryLineText, while reading goes
 * ParseEntryLine, then FromLineEntry. EntryObject parses the written line, so the object always
 * matches the line.
 */
#include "history_entry.h"

#include <QJsonDocument>

namespace history {

QString KindText(Kind kind) {
    const std::string_view words = KindWords(kind);
    // The length is passed explicitly, so the view does not need a terminating NUL.
    return QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
}

QString TimeText(const QDateTime& time) {
    return QString::fromStdString(TimeTextUtc(time.toMSecsSinceEpoch()));
}

LineEntry ToLineEntry(const Entry& entry) {
    LineEntry line{entry.time.toMSecsSinceEpoch(),
                   entry.program.toStdString(),
                   entry.device.toStdString(),
                   entry.port,
                   entry.kind,
                   entry.settings,
                   entry.before,
                   {}};
    // ridingChecks is filled after the rest, because SaveRidingChecks reads the completed line.
    line.ridingChecks = SaveRidingChecks(line);
    return line;
}

Entry FromLineEntry(const LineEntry& entry) {
    // ridingChecks is not carried back, since Entry has no field for it.
    return {QDateTime::fromMSecsSinceEpoch(entry.timeMs, Qt::UTC),
            QString::fromStdString(entry.program),
            QString::fromStdString(entry.device),
            entry.port,
            entry.kind,
            entry.settings,
            entry.before};
}

QJsonObject EntryObject(const Entry& entry) {
    return QJsonDocument::fromJson(EntryLine(entry)).object();
}

QByteArray EntryLine(const Entry& entry) {
    return QByteArray::fromStdString(EntryLineText(ToLineEntry(entry)));
}

std::optional<Entry> ParseEntry(const QByteArray& line) {
    const auto entry =
        ParseEntryLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
    if (!entry) {
        return std::nullopt;
    }
    return FromLineEntry(*entry);
}

} // namespace history
