#pragma once

#include "history_file.h"
#include "history_newest.h"

#include <QString>

// What a program records in the tune history, with one call at each point where it learns what
// the controller holds. A history that cannot be written is said once, and the link goes on.
namespace history {

class Recorder {
  public:
    // `program`: how entries name their writer ("qtrv", "qtrvctl").
    explicit Recorder(QString program, QString path = DefaultPath());

    // --no-history: nothing is recorded.
    void setKept(bool kept) { m_kept = kept; }
    const QString& path() const { return m_path; }
    void setPath(const QString& path);

    // Each returns "History not kept: <reason>." the first time the history cannot be written,
    // else nothing.
    // A report taken in; left out when it equals the device's newest entry. Each device's
    // newest entry is read from the file once, then remembered; what other programs append
    // meanwhile is taken in before each record.
    QString recordRead(const QString& device, int port, const TuningParameters& settings);
    // A save that went out, and what the controller held just before it.
    QString recordSave(const QString& device, int port, const TuningParameters& sent,
                       const TuningParameters& before);
    // The report read to check a save.
    QString recordReadBack(const QString& device, int port, const TuningParameters& settings);
    // An entry made earlier, its time kept (now when it has none), as the three above record it.
    QString record(Entry entry);

  private:
    QString m_program;
    QString m_path;
    bool m_kept = true;
    bool m_said = false;
    NewestMemory m_newest;
};

// A history reference, where a settings file may be given: "@N", the N-th newest entry of the
// device (@1 the newest), or "@before-last-save", what the device held before its newest save.
bool IsReference(const QString& text);
struct Resolved {
    std::optional<TuningParameters> settings;
    QString error; // when empty-handed: why, naming the reference
};
// Reads the history a line at a time, keeping only the device's entries.
Resolved Resolve(const QString& reference, const QString& device, const QString& path);
// The same in a history already read.
Resolved Resolve(const QString& reference, const QString& device, const Contents& contents);

// `entries` (oldest first) of `device`, newest first.
QList<Entry> NewestFirst(const QList<Entry>& entries, const QString& device);

} // namespace history
