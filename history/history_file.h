#pragma once

#include "history_entry.h"

#include <QList>
#include <QString>

// The history file: JSON Lines, appended by any number of programs at once, read leniently,
// kept to the newest entries.
namespace history {

// The newest entries the history keeps; a reader sees at most these. Once the file holds this
// many lines, an append makes it the older file (history.1.jsonl, replacing the one before) and
// begins a new one: the two together always hold the newest kKept, and nothing is rewritten.
inline constexpr int kKept = 10000;

// $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl when unset), shared by
// the window and qtrvctl whatever their application names.
QString DefaultPath();
// The older file beside `path`: history.1.jsonl beside history.jsonl.
QString OlderPath(const QString& path);

// Appends `entry` as one line, in one write to a file opened for appending, handed to the
// system at once: lines of programs appending together never mix, and a crash loses at most the
// line being written. Empty on success, else why not ("the folder ... cannot be written: ...").
QString Append(const QString& path, const Entry& entry);

struct Contents {
    QList<Entry> entries; // oldest first, the newest kKept at most
    int skipped = 0;      // damaged or foreign lines left out
    QString error;        // the file exists but cannot be read
};
// Reads the history, the older file then the newer, a line at a time: what it holds at once is
// the entries kept. A missing file is an empty history.
Contents Read(const QString& path);

// The newest entry for `device`, found from the history's end; empty when there is none.
std::optional<Entry> Newest(const QString& path, const QString& device);

// Keeps the newest `keep` lines of the two files, copying them a piece at a time into a new file
// renamed over the old one, so the history is never missing. Appends wait while this runs.
// Empty on success, else why not.
QString Trim(const QString& path, int keep = kKept);

} // namespace history
