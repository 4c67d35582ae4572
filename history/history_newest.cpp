#include "history_newest.h"

#include "history_file.h"

namespace history {

void NewestMemory::forget() {
    m_known.clear();
    m_all = false;
    m_seen = {};
    m_seenFile.close();
}

void NewestMemory::see(const files::FileState& state, const QString& path) {
    const bool held = m_seenFile.isOpen() && m_seen.sameFile(state);
    m_seen = state;
#ifdef Q_OS_UNIX // elsewhere an open file could not be renamed, and the inode is no matter
    if (!held) {
        m_seenFile.close();
        m_seenFile.setFileName(path);
        if (!m_seenFile.open(files::kReading) || !files::StateOf(path).sameFile(state)) {
            forget(); // not the file seen after all: nothing is known of it
        }
    }
#else
    Q_UNUSED(held);
    Q_UNUSED(path);
#endif
}

void NewestMemory::catchUp(const files::LockedHistory& held) {
    const files::FileState now = held.state();
    if (m_seen.sameFile(now)) {
        if (now.size == m_seen.size && now.modified == m_seen.modified) {
            return; // no one has written since
        }
        if (now.size > m_seen.size) {
            learnForward(held.path(), m_seen.size, now.size);
            see(now, held.path());
            return;
        }
    } else if (const files::FileState older = held.olderState();
               m_seen.sameFile(older) && older.size >= m_seen.size) {
        // One rollover since: the file seen is the older one now, and all after it is newer.
        learnForward(held.olderPath(), m_seen.size, older.size);
        learnForward(held.path(), 0, now.size);
        see(now, held.path());
        return;
    }
    forget();
    see(now, held.path());
}

// Each entry from `from` to `to` is newer than all the memory knows, and the newest of its
// device when no later one follows.
void NewestMemory::learnForward(const QString& path, qint64 from, qint64 to) {
    QFile file(path);
    if (!file.open(files::kReading)) {
        return;
    }
    files::ForwardLines lines(file, from, to);
    files::Line line;
    while (lines.next(line)) {
        if (auto entry = line.overlong ? std::nullopt : ParseEntry(line.text)) {
            m_known.insert(entry->device, entry->settings);
        }
    }
}

std::optional<TuningParameters> NewestMemory::newest(const files::LockedHistory& held,
                                                     const QString& device) {
    if (const auto known = m_known.constFind(device); known != m_known.cend()) {
        return *known;
    }
    if (m_all) {
        return std::nullopt;
    }
    // From the end back: the first entry of each device met is its newest.
    bool found = false;
    int entries = 0;
    for (const QString& path : {held.path(), held.olderPath()}) {
        QFile file(path);
        if (found || entries >= kKept || !file.open(files::kReading)) {
            continue;
        }
        const qint64 end = path == held.path() ? m_seen.size : file.size();
        files::ForEachLineBackward(file, end, [&](const QByteArray& line) {
            auto entry = ParseEntry(line);
            if (!entry) {
                return true;
            }
            if (!m_known.contains(entry->device)) {
                m_known.insert(entry->device, entry->settings);
            }
            found = entry->device == device;
            return !found && ++entries < kKept;
        });
    }
    m_all = !found;
    return found ? m_known.value(device) : std::nullopt;
}

void NewestMemory::appended(const files::LockedHistory& held, const QString& device,
                            const TuningParameters& settings, const files::FileState& written) {
    m_known.insert(device, settings);
    // A rollover may have made it the older file.
    see(written, written.sameFile(held.state()) ? held.path() : held.olderPath());
}

} // namespace history
