#include "wire_log.h"

#include "checked_open.h"
#include "shown_text.h"

#include <QDateTime>

namespace {

QString portText(const QString& device, std::optional<int> port) {
    return port ? QStringLiteral("%1, port %2").arg(device).arg(*port) : device;
}

} // namespace

WireLog::WireLog(QObject* parent) : QObject(parent) {}

bool WireLog::open(const QString& path, QString* error) {
    m_file.close();
    m_path = path;
    // A file or a device such as /dev/null or a terminal; each line goes to the system as one
    // write, nothing waits in this process.
    return OpenChecked(m_file, path, FileAccess::Append,
                       FileKind::Regular | FileKind::CharacterDevice, error);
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
