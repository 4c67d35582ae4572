#pragma once

#include "controller_messages.h"
#include "history_files.h"

#include <QHash>
#include <QString>

#include <optional>

// What a recorder remembers of the history: each device's newest settings, learnt from the file
// once and kept current with what is appended after, by this program and by others.
namespace history {

class NewestMemory {
  public:
    // Everything forgotten: another history.
    void forget();
    // Brings the memory up to the history as `held` has it now: what others appended since it
    // last looked is read, and only that. When the files were changed otherwise (rewritten,
    // rolled over twice), everything is forgotten and learnt again as needed.
    void catchUp(const files::LockedHistory& held);
    // The settings of the newest entry of `device` among the newest kKept, the history held
    // since catchUp(); empty when there is none. The first time a device is asked for, the
    // history is read back from its end until its entry comes.
    std::optional<TuningParameters> newest(const files::LockedHistory& held, const QString& device);
    // `device`'s entry with `settings` was appended through `held`, into the file `written`.
    void appended(const files::LockedHistory& held, const QString& device,
                  const TuningParameters& settings, const files::FileState& written);

  private:
    void learnForward(const QString& path, qint64 from, qint64 to);
    void see(const files::FileState& state, const QString& path);

    QHash<QString, std::optional<TuningParameters>> m_known;
    bool m_all = false;      // a device not in m_known has no entry among the newest kKept
    files::FileState m_seen; // the newer file as the memory last saw it: nothing known when none
    // That file, kept open: no file made after it is gone can take its inode and pass for it.
    QFile m_seenFile;
};

} // namespace history
