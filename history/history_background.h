#pragma once

#include "history_recorder.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The tune history recorded off the caller's thread: for the window, whose thread must never
// wait for the disk while it is connected.
namespace history {

// The record calls of a Recorder, each of which queues its entry (timed now) and returns at once;
// once the caller's event loop runs again, a thread of its own (begun with the first entry)
// writes them in order. The first time the
// history cannot be written is said once, by notKept(), on the thread that made this object.
// flush() and the end write everything queued before they return, so nothing is lost.
class BackgroundRecorder : public QObject {
    Q_OBJECT
  public:
    // `program`: how entries name their writer ("qtrv").
    explicit BackgroundRecorder(QString program, QString path = DefaultPath(),
                                QObject* parent = nullptr);
    ~BackgroundRecorder() override;

    // --no-history: nothing is queued from now on.
    void setKept(bool kept) { m_kept = kept; }
    const QString& path() const { return m_path; }
    // The entries queued from now on go to `path`.
    void setPath(const QString& path) { m_path = path; }

    // A report taken in; left out when it equals the device's newest entry.
    void recordRead(const QString& device, int port, const TuningParameters& settings);
    // A save that went out, and what the controller held just before it. True when it is
    // queued: saveWritten() follows once it is on the disk (or failed to be, said by notKept()).
    bool recordSave(const QString& device, int port, const TuningParameters& sent,
                    const TuningParameters& before);
    // The report read to check a save.
    void recordReadBack(const QString& device, int port, const TuningParameters& settings);

    // Returns once everything queued is written; a failure met on the way is said before.
    void flush();
    // Returns once everything queued is on the disk, at once when it is already: what a save
    // replaces is kept before the save leaves. A failure met on the way is said later, by
    // notKept(), as any other.
    void settle();

  signals:
    // "History not kept: <reason>.", the first time the history cannot be written.
    void notKept(const QString& message);
    // A save's entry is on the disk, or its failure is about to be said by notKept().
    void saveWritten();

  private:
    struct Queued {
        QString path;
        Entry entry;
    };
    bool queue(Entry entry);
    void wake();
    void startThread(); // when there is work and no thread yet; under m_mutex
    void writeQueued(); // the thread
    void sayUnsaid();

    QString m_path;
    bool m_kept = true;
    Recorder m_recorder; // the thread's alone

    std::mutex m_mutex;
    std::condition_variable m_work; // the thread: an entry queued, or the end
    std::condition_variable m_idle; // flush(): the queue written
    std::deque<Queued> m_queue;
    bool m_writing = false; // the thread holds an entry taken from the queue
    bool m_ending = false;
    bool m_wakePending = false; // a wake is on its way through the event loop
    QString m_unsaid;           // the message to say, once
    std::thread m_thread;
};

} // namespace history
