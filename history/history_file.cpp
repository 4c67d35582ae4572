#include "history_file.h"

#include "disk_sync.h"
#include "history_files.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <deque>

namespace history {

namespace {

// The same name text, held once however many entries carry it.
void shareName(QSet<QString>& names, QString& name) {
    if (const auto known = names.constFind(name); known != names.cend()) {
        name = *known;
    } else {
        names.insert(name);
    }
}

// `file` from `start` on, copied a piece at a time into a new file renamed over it.
QString keepFrom(QFile& file, qint64 start) {
    QSaveFile kept(file.fileName());
    if (!kept.open(QIODevice::WriteOnly) || !file.seek(start)) {
        return kept.errorString();
    }
    QByteArray piece(files::kPiece, Qt::Uninitialized);
    for (qint64 got; (got = file.read(piece.data(), piece.size())) > 0;) {
        if (kept.write(piece.constData(), got) != got) {
            return kept.errorString();
        }
    }
    return disk_sync::Commit(kept);
}

} // namespace

QString DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/qtrv/history.jsonl");
}

QString OlderPath(const QString& path) {
    const QString end = QStringLiteral(".jsonl");
    return path.endsWith(end) ? path.chopped(end.size()) + QStringLiteral(".1") + end
                              : path + QStringLiteral(".1");
}

QString Append(const QString& path, const Entry& entry) {
    files::LockedHistory held(path);
    return held.append(EntryLine(entry));
}

Contents Read(const QString& path) {
    Contents contents;
    // The newest kKept entries in a ring, `next` its oldest once it is full; room for as many as
    // the files can hold, never grown beyond.
    QList<Entry>& kept = contents.entries;
    qsizetype next = 0;
    const qint64 bytes = std::max<qint64>(0, files::StateOf(path).size) +
                         std::max<qint64>(0, files::StateOf(OlderPath(path)).size);
    kept.reserve(static_cast<qsizetype>(std::min<qint64>(kKept, bytes / files::kShortestLine + 1)));
    QSet<QString> names;
    // The damaged lines that may be among the entries kept: how many entries came before them,
    // and how many such lines there are in a row.
    std::deque<std::pair<qint64, int>> damaged;
    qint64 seen = 0;
    contents.error = files::ForEachLine(path, [&](const files::Line& line) {
        if (!line.overlong && QByteArrayView(line.text).trimmed().isEmpty()) {
            return;
        }
        std::optional<Entry> entry = line.overlong ? std::nullopt : ParseEntry(line.text);
        if (!entry) {
            if (!damaged.empty() && damaged.back().first == seen) {
                ++damaged.back().second;
            } else {
                damaged.emplace_back(seen, 1);
            }
            return;
        }
        shareName(names, entry->device);
        shareName(names, entry->program);
        if (kept.size() < kKept) {
            kept.append(std::move(*entry));
        } else {
            kept[next] = std::move(*entry);
            next = (next + 1) % kKept;
        }
        ++seen;
        while (!damaged.empty() && damaged.front().first < seen - kKept) {
            damaged.pop_front();
        }
    });
    std::rotate(kept.begin(), kept.begin() + next, kept.end());
    const qint64 dropped = seen - kept.size();
    for (const auto& [before, count] : damaged) {
        if (before >= dropped) {
            contents.skipped += count;
        }
    }
    return contents;
}

std::optional<Entry> Newest(const QString& path, const QString& device) {
    files::OpenFiles files(path);
    std::optional<Entry> found;
    const QList<QFile*> oldestFirst = files.oldestFirst();
    for (auto file = oldestFirst.crbegin(); file != oldestFirst.crend() && !found; ++file) {
        files::ForEachLineBackward(**file, (*file)->size(), [&](const QByteArray& line) {
            if (auto entry = ParseEntry(line); entry && entry->device == device) {
                found = std::move(entry);
                return false;
            }
            return true;
        });
    }
    return found;
}

QString Trim(const QString& path, int keep) {
    const files::FolderLock lock(path, files::FolderLock::Mode::Exclusive);
    if (!lock.error().isEmpty()) {
        return lock.error();
    }
    QFile newer(path);
    if (!newer.open(files::kReading)) {
        return newer.errorString();
    }
    qint64 lines = 0;
    const qint64 start = files::StartOfNewest(newer, newer.size(), keep, lines);
    if (lines >= keep) {
        // The newer file alone holds them: the lines before them and the older file go.
        if (start > 0) {
            if (QString error = keepFrom(newer, start); !error.isEmpty()) {
                return error;
            }
        }
        return QFile::remove(OlderPath(path)) ? disk_sync::SyncFolderOf(path) : QString();
    }
    QFile older(OlderPath(path));
    if (!older.exists()) {
        return {};
    }
    if (!older.open(files::kReading)) {
        return older.errorString();
    }
    qint64 olderLines = 0;
    const qint64 olderStart = files::StartOfNewest(older, older.size(), keep - lines, olderLines);
    return olderStart > 0 ? keepFrom(older, olderStart) : QString();
}

} // namespace history
