#include "wire_log.h"

#include "file_name_bytes.h"
#include "shown_text.h"

#include <QDateTime>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString portText(const QString& device, std::optional<int> port) {
    return port ? QStringLiteral("%1, port %2").arg(device).arg(*port) : device;
}

} // namespace

WireLog::WireLog(QObject* parent) : QObject(parent) {}

bool WireLog::open(const QString& path, QString* error) {
    m_file.close();
    m_path = path;
#ifdef Q_OS_UNIX
    // Opened without blocking, so a FIFO with no reader is refused at once rather than holding
    // the program in open(); then only a file or a device such as /dev/null or a terminal is
    // taken. The bytes of the name as given, even when they are not UTF-8.
    const int fd = ::open(EncodeFileName(path.toStdU16String()).c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status {};
    if (fd < 0 && errno != ENXIO) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (fd < 0 || ::fstat(fd, &status) != 0 ||
        !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
        *error = QStringLiteral("not a regular file or a character device");
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Appending is the descriptor's own; Qt is not asked to seek, which a device cannot do.
    // Unbuffered: each line goes to the system as one write, nothing waits in this process.
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        *error = m_file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#else
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *error = m_file.errorString();
        return false;
    }
    return true;
#endif
}

void WireLog::portOpened(const QString& device, std::optional<int> port, const QString& settings) {
    m_sinceOpen.start();
    m_portHeader = QStringLiteral("%1, %2").arg(portText(device, port), settings);
    header(QStringLiteral("opened ") + m_portHeader);
}

void WireLog::portNotOpened(const QString& device, std::optional<int> port, const QString& reason) {
    header(QStringLiteral("cannot open %1: %2").arg(portText(device, port), reason));
}

void WireLog::portClosed(const QString& how) {
    header(QStringLiteral("%1 %2").arg(how, m_portHeader));
}

void WireLog::sent(const QByteArray& bytes) {
    chunk('>', bytes);
}

void WireLog::received(const QByteArray& bytes) {
    chunk('<', bytes);
}

void WireLog::note(const QString& what) {
    if (!m_file.isOpen()) {
        return;
    }
    writeLine(QStringLiteral("%1 # %2").arg(milliseconds(), 10, 'f', 3).arg(what));
}

QString WireLog::chunkLine(double milliseconds, char direction, const QByteArray& bytes) {
    QByteArray text = bytes;
    for (char& c : text) {
        if (c < 0x20 || c > 0x7e) {
            c = '.';
        }
    }
    return QStringLiteral("%1 %2 %3 |%4|")
        .arg(milliseconds, 10, 'f', 3)
        .arg(QLatin1Char(direction))
        .arg(QString::fromLatin1(bytes.toHex(' ')), QString::fromLatin1(text));
}

void WireLog::header(const QString& what) {
    // Local time with its offset from UTC written out ("+01:00", or "Z"), so logs from anywhere
    // can be read side by side.
    const QDateTime now = QDateTime::currentDateTime();
    // A device name holding a line end or a tab shows it escaped, and never starts a line.
    writeLine(QStringLiteral("# %1 %2").arg(
        now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs),
        QString::fromStdString(EscapeControls(what.toStdString()))));
}

void WireLog::chunk(char direction, const QByteArray& bytes) {
    if (bytes.isEmpty() || !m_file.isOpen()) {
        return;
    }
    writeLine(chunkLine(milliseconds(), direction, bytes));
}

double WireLog::milliseconds() const {
    return m_sinceOpen.isValid() ? static_cast<double>(m_sinceOpen.nsecsElapsed()) / 1e6 : 0.0;
}

void WireLog::writeLine(const QString& line) {
    if (!m_file.isOpen()) {
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    if (m_file.write(bytes) != bytes.size()) {
        const QString reason = m_file.errorString();
        m_file.close();
        emit stopped(reason);
    }
}
