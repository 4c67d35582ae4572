#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of a test's own (dbus-daemon), which starts no services: only what the test
// puts on it is there, so no desktop portal of the machine's answers for one the test plays.
class PrivateSessionBus {
  public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();

    // Starts the daemon; false, with the reason in `error`, when it cannot.
    bool start(QString* error);
    QString address() const { return m_address; }

    // Whether dbus-daemon is installed (Debian: dbus-daemon).
    static bool available();

  private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
