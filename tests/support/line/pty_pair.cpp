#include "pty_pair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    if (QString error; !m_line.open(&error)) {
        qFatal("%s", qPrintable(error));
    }
}

QString PtyPair::lockFilePath() const {
    return QStringLiteral("/run/lock/LCK..") +
           m_line.slavePath().mid(5).replace(QLatin1Char('/'), '_');
}

bool PtyPair::write(const QByteArray& bytes) {
    if (m_line.master() < 0) {
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(m_line.master(), bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        if (n > 0) {
            done += n;
        } else {
            QCoreApplication::processEvents();
        }
    }
    return true;
}

QByteArray PtyPair::read(int milliseconds, int expected) {
    QByteArray got;
    const QDeadlineTimer deadline(milliseconds);
    while (m_line.master() >= 0) {
        QCoreApplication::processEvents();
        char buffer[4096];
        const auto n = ::read(m_line.master(), buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, n);
            if (expected > 0 && got.size() >= expected) {
                break;
            }
            continue;
        }
        if (deadline.hasExpired()) {
            break;
        }
        pollfd wait{m_line.master(), POLLIN, 0};
        ::poll(&wait, 1, 5);
    }
    return got;
}

bool PtyPair::waitUntilTaken(int milliseconds) {
    return waitUntilTaken(m_line.slave(), milliseconds);
}

bool PtyPair::waitUntilTaken(int terminal, int milliseconds) {
    // Bytes written at the far end reach this end's input queue a moment later, from a kernel
    // worker; polling for input first hands them over, so an empty answer means all were read.
    return QTest::qWaitFor(
        [terminal] {
            pollfd input{terminal, POLLIN, 0};
            return ::poll(&input, 1, 0) == 0;
        },
        milliseconds);
}

int PtyPair::unread() const {
    pollfd input{m_line.slave(), POLLIN, 0};
    ::poll(&input, 1, 0); // hands over what is on its way
    int waiting = 0;
    ::ioctl(m_line.slave(), TIOCINQ, &waiting);
    return waiting;
}

void PtyPair::pullCable() {
    m_line.close();
}

termios PtyPair::lineSettings() const {
    termios settings{};
    ::tcgetattr(m_line.slave(), &settings);
    return settings;
}
