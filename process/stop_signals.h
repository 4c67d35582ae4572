#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP into the end of the event loop, so a program ended by the
// system (log-out, a service manager, Ctrl-C) unwinds as it does on a normal exit: objects are
// destroyed, ports drained and closed, lock files and published links removed. The event loop
// ends with QCoreApplication::exit(), which sends no close events to windows. A second signal
// while the program is still winding down ends it at once.
class StopSignals : public QObject {
    Q_OBJECT
  public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the signals could not be taken over; they then end the program as usual.
    bool isWatching() const { return m_notifier != nullptr; }

    // The signal that asked the program to stop, 0 while none has. A program whose work runs
    // in an event loop of its own asks this once that loop has ended.
    static int received();

  private:
    void stopRequested();

    QSocketNotifier* m_notifier = nullptr;
};
