#pragma once

#include "pty_pair.h"
#include "qtrv.h"

#include <memory>

// A catalogue of `count` port numbers where the given numbers are pseudo-terminals and every
// other number points at a device that is not there.
PortCatalogue catalogueWith(int count, const QList<std::pair<int, QString>>& devices);

// A lock file another program left for a port, in one of the forms serial programs write:
// "ascii" (the pid in ten characters and a newline), "binary" (the pid as a 4-byte int) or "qt"
// (QLockFile's "pid\nappname\nhostname\n"). The test's own file: removed when it goes.
class ForeignLock {
  public:
    ForeignLock(const QString& path, const QString& format, qint64 pid);
    ~ForeignLock();
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    bool isWritten() const { return m_written; }
    QByteArray content() const { return m_content; }
    // The file as it is now, or "(gone)".
    QByteArray onDisk() const;

  private:
    QString m_path;
    QByteArray m_content;
    bool m_written = false;
};

// The window on a controller played by the test: port 1 is the far end of `controller`.
class WindowDriver {
  public:
    WindowDriver();

    QTRV& window() { return *m_window; }
    PtyPair& controller() { return *m_controller; }

    void click(QWidget* control);
    void type(QWidget* box, const QString& text); // replaces the box's text as a user would
    // Connects and returns what the controller received in answer.
    QByteArray connectLink();
    // Connects and has the controller answer with `report`; true when the window took it in.
    bool connectWithReport(const QByteArray& report);
    // Clicks Save and returns the bytes that reached the controller.
    QByteArray save();

    static QByteArray report(const QString& fields); // "x,1,2,..." plus a line end, padded to 49
    static QByteArray typicalReport();

  private:
    std::unique_ptr<PtyPair> m_controller;
    std::unique_ptr<QTRV> m_window;
};
