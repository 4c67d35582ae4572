#include "history_background.h"

namespace history {

BackgroundRecorder::BackgroundRecorder(QString program, QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_recorder(std::move(program), m_path) {}

BackgroundRecorder::~BackgroundRecorder() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        startThread();
    }
    m_work.notify_one();
    if (m_thread.joinable()) {
        m_thread.join(); // it ends once the queue is written
    }
}

void BackgroundRecorder::recordRead(const QString& device, int port,
                                    const TuningParameters& settings) {
    queue({{}, {}, device, port, Kind::Read, settings, std::nullopt});
}

bool BackgroundRecorder::recordSave(const QString& device, int port, const TuningParameters& sent,
                                    const TuningParameters& before) {
    return queue({{}, {}, device, port, Kind::Saved, sent, before});
}

void BackgroundRecorder::recordReadBack(const QString& device, int port,
                                        const TuningParameters& settings) {
    queue({{}, {}, device, port, Kind::ReadBack, settings, std::nullopt});
}

bool BackgroundRecorder::queue(Entry entry) {
    if (!m_kept || entry.device.isEmpty()) {
        return false;
    }
    entry.time = QDateTime::currentDateTimeUtc();
    bool wakeLater = false;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({m_path, std::move(entry)});
        wakeLater = !std::exchange(m_wakePending, true);
    }
    // The thread is woken once the caller's reaction is over: a window taking in a report does
    // not share its processor with the disk's work meanwhile.
    if (wakeLater) {
        QMetaObject::invokeMethod(this, &BackgroundRecorder::wake, Qt::QueuedConnection);
    }
    return true;
}

void BackgroundRecorder::wake() {
    {
        const std::lock_guard lock(m_mutex);
        m_wakePending = false;
        startThread();
    }
    m_work.notify_one();
}

void BackgroundRecorder::startThread() {
    if (!m_thread.joinable() && !m_queue.empty()) {
        m_thread = std::thread(&BackgroundRecorder::writeQueued, this);
    }
}

void BackgroundRecorder::flush() {
    settle();
    sayUnsaid();
}

void BackgroundRecorder::settle() {
    std::unique_lock lock(m_mutex);
    if (m_queue.empty() && !m_writing) {
        return;
    }
    startThread();
    m_work.notify_one();
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void BackgroundRecorder::writeQueued() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return !m_queue.empty() || m_ending; });
        if (m_queue.empty()) {
            return; // the end, and all written
        }
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        lock.unlock();
        m_recorder.setPath(next.path);
        const bool save = next.entry.kind == Kind::Saved;
        const QString said = m_recorder.record(std::move(next.entry));
        lock.lock();
        m_writing = false;
        if (save) {
            // Before the failure, if any: the save is said, then what the history lacks.
            QMetaObject::invokeMethod(this, &BackgroundRecorder::saveWritten, Qt::QueuedConnection);
        }
        if (!said.isEmpty()) {
            m_unsaid = said;
            // Said on the thread that made this object; a call that comes after the end is
            // dropped with the object.
            QMetaObject::invokeMethod(this, &BackgroundRecorder::sayUnsaid, Qt::QueuedConnection);
        }
        if (m_queue.empty()) {
            m_idle.notify_all();
        }
    }
}

void BackgroundRecorder::sayUnsaid() {
    QString said;
    {
        const std::lock_guard lock(m_mutex);
        said = std::exchange(m_unsaid, QString());
    }
    if (!said.isEmpty()) {
        emit notKept(said);
    }
}

} // namespace history
