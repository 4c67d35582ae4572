#pragma once

#include "history_entry.h"

#include <QList>
#include <QString>

// The history file: JSON Lines, appended by any number of programs at once, read leniently,
// kept to the newest entries.
namespace history {

// The newest entries the file keeps; a reader sees at most these. Appends trim the file back
// to them every few hundred entries.
inline constexpr int kKept = 10000;

// $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl when unset), shared by
// the window and qtrvctl whatever their application names.
QString DefaultPath();

// Appends `entry` as one line, in one write to a file opened for appending, handed to the
// system at once: lines of programs appending together never mix, and a crash loses at most the
// line being written. Empty on success, else why not ("the folder ... cannot be written: ...").
QString Append(const QString& path, const Entry& entry);

struct Contents {
    QList<Entry> entries; // oldest first, the newest kKept at most
    int skipped = 0;      // damaged or foreign lines left out
    QString error;        // the file exists but cannot be read
};
// Reads the whole file; a missing file is an empty history.
Contents Read(const QString& path);

// The newest entry for `device`, found from the file's end; empty when there is none.
std::optional<Entry> Newest(const QString& path, const QString& device);

// Keeps the newest `keep` lines: a new file takes them and is renamed over the old one, so the
// history is never missing. Appends wait while this runs. Empty on success, else why not.
QString Trim(const QString& path, int keep = kKept);

} // namespace history
