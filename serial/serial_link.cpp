#include "serial_link.h"

#include "device_check.h"
#include "wire_log.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>

#include <termios.h>

namespace {

// What the port keeps of received text before the rest waits in the system: a controller that
// floods the line cannot grow memory.
constexpr qint64 kReceiveBuffer = 1024;
// How long closing may wait for queued bytes to reach the system.
constexpr int kDrainMilliseconds = 1000;

// Why a device did not open, in plain words; never the toolkit's own text.
QString openFailureReason(const QString& path, QSerialPort::SerialPortError error) {
    const DeviceState now = CheckDevice(path);
    if (now != DeviceState::Available) {
        return DescribeDeviceState(now);
    }
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return DescribeDeviceState(DeviceState::Missing);
    case QSerialPort::PermissionError:
        return QStringLiteral("it could not be locked, it may be in use");
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("it does not take the line settings");
    default:
        return QStringLiteral("the system would not open it");
    }
}

} // namespace

SerialLink::SerialLink(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)) {
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::dataArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialLink::portError);
    connect(&m_port, &QSerialPort::bytesWritten, this, [this] {
        if (m_log) {
            logSent();
        }
    });
}

SerialLink::OpenResult SerialLink::open() {
    if (m_port.isOpen()) {
        return {false, QStringLiteral("it is open already")};
    }
    const auto device = chosenDevice();
    if (!device) {
        return {false, QStringLiteral("no device has that number")};
    }
    // Check the device as the start-up probe does before touching it: opening something that is
    // not a serial port, or a port another program holds, is never tried. Qt's own locking would
    // take the common ASCII lock of a live program, or any lock it cannot read once it is 30
    // seconds old, for stale and remove it.
    const std::optional<int> portNumber = chosenPortNumber();
    if (const DeviceInspection inspection = InspectDevice(device->path);
        inspection.state != DeviceState::Available) {
        OpenResult refused =
            notOpened(device->path, portNumber, DescribeDeviceState(inspection.state));
        refused.holderPid = inspection.holderPid;
        return refused;
    }
    // Open the device itself, not a link to it, so that its lock file carries the device's own
    // name (LCK..ttyUSB0, LCK..pts_3), where other programs look for it.
    const QString canonical = QFileInfo(device->path).canonicalFilePath();
    m_port.setPortName(canonical.isEmpty() ? device->path : canonical);
    static const QHash<char, QSerialPort::Parity> parities{{'N', QSerialPort::NoParity},
                                                           {'E', QSerialPort::EvenParity},
                                                           {'O', QSerialPort::OddParity},
                                                           {'M', QSerialPort::MarkParity},
                                                           {'S', QSerialPort::SpaceParity}};
    m_port.setBaudRate(m_line.baud);
    m_port.setParity(parities.value(m_line.parity));
    m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_line.dataBits));
    m_port.setStopBits(m_line.stopBits == LineSettings::StopBits::One ? QSerialPort::OneStop
                       : m_line.stopBits == LineSettings::StopBits::Two
                           ? QSerialPort::TwoStop
                           : QSerialPort::OneAndHalfStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setReadBufferSize(kReceiveBuffer);
    if (m_port.open(QIODevice::ReadWrite)) {
        m_event = CommEvent::None;
        m_receivedLogged = 0;
        m_sentUnlogged.clear();
        if (m_log) {
            m_log->portOpened(device->path, portNumber, m_line.text());
        }
        return {true, {}};
    }
    const QSerialPort::SerialPortError error = m_port.error();
    m_port.clearError();
    // Say why in the user's words: the system's view of the device now is more precise than
    // Qt's error code, which calls a busy port a permission problem.
    return notOpened(device->path, portNumber, openFailureReason(device->path, error));
}

bool SerialLink::output(const QByteArray& bytes) {
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size()) {
        return false;
    }
    if (m_log) {
        m_sentUnlogged.append(bytes);
    }
    // write() only queues; hand the bytes to the system now, so a dead line shows here.
    m_port.flush();
    if (m_log) {
        logSent();
    }
    return m_port.isOpen();
}

QByteArray SerialLink::input() {
    if (!m_port.isOpen()) {
        return {};
    }
    const QByteArray bytes = m_inputLen > 0 ? m_port.read(m_inputLen) : m_port.readAll();
    m_receivedLogged = std::max<qint64>(0, m_receivedLogged - bytes.size());
    return bytes;
}

void SerialLink::close() {
    if (!m_port.isOpen()) {
        return;
    }
    // QSerialPort::close() drops what is still queued: send it first.
    const QDeadlineTimer deadline(kDrainMilliseconds);
    while (m_port.isOpen() && m_port.bytesToWrite() > 0 && !deadline.hasExpired() &&
           m_port.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
    }
    if (!m_port.isOpen()) {
        return;
    }
    // Closing restores the line settings the port had before; let the system send the last
    // bytes at our speed first. Without flow control this ends after a few milliseconds.
    ::tcdrain(m_port.handle());
    if (m_log) {
        logSent();
    }
    m_port.close();
    logClosed(QStringLiteral("closed"));
}

void SerialLink::dataArrived() {
    if (m_log) {
        // Each arrival once, as the port took it from the system, before anyone reads it.
        const qint64 waiting = m_port.bytesAvailable();
        if (waiting > m_receivedLogged) {
            m_log->received(m_port.peek(waiting).mid(m_receivedLogged));
            m_receivedLogged = waiting;
        }
    }
    if (m_threshold > 0 && m_port.bytesAvailable() >= m_threshold) {
        notify(CommEvent::Receive);
    }
}

void SerialLink::portError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        // A hung-up terminal keeps reporting this in a tight loop until the port is closed:
        // close at the first report, without waiting for bytes that can no longer go out.
        if (m_port.isOpen()) {
            m_port.close();
            logClosed(QStringLiteral("lost"));
            notify(CommEvent::LinkLost);
        }
        break;
    default:
        break; // line errors and the NoError of every open leave the port usable
    }
}

// What the system has taken of the queued bytes since the last look.
void SerialLink::logSent() {
    if (!m_port.isOpen()) {
        return; // what was still queued never went out
    }
    const qint64 taken = m_sentUnlogged.size() - m_port.bytesToWrite();
    if (taken > 0) {
        m_log->sent(m_sentUnlogged.left(taken));
        m_sentUnlogged.remove(0, taken);
    }
}

void SerialLink::logClosed(const QString& how) {
    if (m_log) {
        m_log->portClosed(how);
    }
    m_sentUnlogged.clear();
    m_receivedLogged = 0;
}
