// The link on Linux: the device opened through QSerialPort, after the same check the start-up
// probe makes.
#include "serial_link.h"

#include "device_check.h"
#include "wire_log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QSerialPort>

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
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "it could not be locked, it may be in use");
    case QSerialPort::UnsupportedOperationError:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "it does not take the line settings");
    default:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "the system would not open it");
    }
}

} // namespace

struct SerialLink::Backend {
    explicit Backend(SerialLink& link) : link(link) {}
    void dataArrived();
    void portError(QSerialPort::SerialPortError error);
    void logSent();
    void logClosed(const QString& how);

    SerialLink& link;
    QSerialPort port;
    qint64 receivedLogged = 0; // bytes waiting in the port that the log has seen
    QByteArray sentUnlogged;   // bytes queued that the system has not taken yet
};

SerialLink::SerialLink(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)), m_backend(new Backend(*this)) {
    QSerialPort* port = &m_backend->port;
    connect(port, &QSerialPort::readyRead, this, [this] { m_backend->dataArrived(); });
    connect(port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { m_backend->portError(error); });
    connect(port, &QSerialPort::bytesWritten, this, [this] {
        if (m_log) {
            m_backend->logSent();
        }
    });
}

SerialLink::~SerialLink() {
    close();
}

bool SerialLink::isOpen() const {
    return m_backend->port.isOpen();
}

SerialLink::OpenResult SerialLink::openDevice(const PortDevice& device) {
    QSerialPort& port = m_backend->port;
    // Check the device as the start-up probe does before touching it: opening something that is
    // not a serial port, or a port another program holds, is never tried. Qt's own locking would
    // take the common ASCII lock of a live program, or any lock it cannot read once it is 30
    // seconds old, for stale and remove it.
    const std::optional<int> portNumber = chosenPortNumber();
    if (const DeviceInspection inspection = InspectDevice(device.path);
        inspection.state != DeviceState::Available) {
        OpenResult refused =
            notOpened(device.path, portNumber, DescribeDeviceState(inspection.state));
        refused.holderPid = inspection.holderPid;
        return refused;
    }
    // Open the device itself, not a link to it, so that its lock file carries the device's own
    // name (LCK..ttyUSB0, LCK..pts_3), where other programs look for it.
    const QString canonical = QFileInfo(device.path).canonicalFilePath();
    port.setPortName(canonical.isEmpty() ? device.path : canonical);
    static const QHash<char, QSerialPort::Parity> parities{{'N', QSerialPort::NoParity},
                                                           {'E', QSerialPort::EvenParity},
                                                           {'O', QSerialPort::OddParity},
                                                           {'M', QSerialPort::MarkParity},
                                                           {'S', QSerialPort::SpaceParity}};
    port.setBaudRate(m_line.baud);
    port.setParity(parities.value(m_line.parity));
    port.setDataBits(static_cast<QSerialPort::DataBits>(m_line.dataBits));
    port.setStopBits(m_line.stopBits == LineSettings::StopBits::One ? QSerialPort::OneStop
                     : m_line.stopBits == LineSettings::StopBits::Two
                         ? QSerialPort::TwoStop
                         : QSerialPort::OneAndHalfStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setReadBufferSize(kReceiveBuffer);
    if (port.open(QIODevice::ReadWrite)) {
        m_backend->receivedLogged = 0;
        m_backend->sentUnlogged.clear();
        logOpened(device);
        return {true, {}};
    }
    const QSerialPort::SerialPortError error = port.error();
    port.clearError();
    // Say why in the user's words: the system's view of the device now is more precise than
    // Qt's error code, which calls a busy port a permission problem.
    return notOpened(device.path, portNumber, openFailureReason(device.path, error));
}

bool SerialLink::output(const QByteArray& bytes) {
    QSerialPort& port = m_backend->port;
    if (!port.isOpen() || port.write(bytes) != bytes.size()) {
        return false;
    }
    if (m_log) {
        m_backend->sentUnlogged.append(bytes);
    }
    // write() only queues; hand the bytes to the system now, so a dead line shows here.
    port.flush();
    if (m_log) {
        m_backend->logSent();
    }
    return port.isOpen();
}

QByteArray SerialLink::input() {
    QSerialPort& port = m_backend->port;
    if (!port.isOpen()) {
        return {};
    }
    const QByteArray bytes = m_inputLen > 0 ? port.read(m_inputLen) : port.readAll();
    m_backend->receivedLogged = std::max<qint64>(0, m_backend->receivedLogged - bytes.size());
    return bytes;
}

void SerialLink::close() {
    QSerialPort& port = m_backend->port;
    if (!port.isOpen()) {
        return;
    }
    // QSerialPort::close() drops what is still queued: send it first.
    const QDeadlineTimer deadline(kDrainMilliseconds);
    while (port.isOpen() && port.bytesToWrite() > 0 && !deadline.hasExpired() &&
           port.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
    }
    if (!port.isOpen()) {
        return;
    }
    // Closing restores the line settings the port had before; let the system send the last
    // bytes at our speed first. Without flow control this ends after a few milliseconds.
    ::tcdrain(port.handle());
    if (m_log) {
        m_backend->logSent();
    }
    port.close();
    m_backend->logClosed(QStringLiteral("closed"));
}

void SerialLink::Backend::dataArrived() {
    if (link.m_log) {
        // Each arrival once, as the port took it from the system, before anyone reads it.
        const qint64 waiting = port.bytesAvailable();
        if (waiting > receivedLogged) {
            link.m_log->received(port.peek(waiting).mid(receivedLogged));
            receivedLogged = waiting;
        }
    }
    if (link.m_threshold > 0 && port.bytesAvailable() >= link.m_threshold) {
        link.notify(CommEvent::Receive);
    }
}

void SerialLink::Backend::portError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        // A hung-up terminal keeps reporting this in a tight loop until the port is closed:
        // close at the first report, without waiting for bytes that can no longer go out.
        if (port.isOpen()) {
            port.close();
            logClosed(QStringLiteral("lost"));
            link.notify(CommEvent::LinkLost);
        }
        break;
    default:
        break; // line errors and the NoError of every open leave the port usable
    }
}

// What the system has taken of the queued bytes since the last look.
void SerialLink::Backend::logSent() {
    if (!port.isOpen()) {
        return; // what was still queued never went out
    }
    const qint64 taken = sentUnlogged.size() - port.bytesToWrite();
    if (taken > 0) {
        link.m_log->sent(sentUnlogged.left(taken));
        sentUnlogged.remove(0, taken);
    }
}

void SerialLink::Backend::logClosed(const QString& how) {
    if (link.m_log) {
        link.m_log->portClosed(how);
    }
    sentUnlogged.clear();
    receivedLogged = 0;
}
