#pragma once

#include "port_catalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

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
