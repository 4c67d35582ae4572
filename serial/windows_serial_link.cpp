// The link on Windows, on the Win32 serial API directly: no SerialPort source for Windows is
// available to us, and this form, unlike Qt's overlapped waits, can be tested under wine.
#include "serial_link.h"

#include "device_check.h"
#include "wire_log.h"

namespace {

// Missing, Busy and Settings map straight to a reason; None and Other fall through to a fresh
// device check, which names the device's state when it is no longer available.
QString openFailureReason(const QString& path, WindowsSerialPort::OpenError error) {
    switch (error) {
    case WindowsSerialPort::OpenError::Missing:
        return DescribeDeviceState(DeviceState::Missing);
    case WindowsSerialPort::OpenError::Busy:
        return DescribeDeviceState(DeviceState::Busy);
    case WindowsSerialPort::OpenError::Settings:
        return QStringLiteral("it does not take the line settings");
    case WindowsSerialPort::OpenError::None:
    case WindowsSerialPort::OpenError::Other:
        break;
    }
    const DeviceState now = CheckDevice(path);
    return now != DeviceState::Available ? DescribeDeviceState(now)
                                         : QStringLiteral("the system would not open it");
}

} // namespace

SerialLink::SerialLink(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)) {
    connect(&m_port, &WindowsSerialPort::received, this, &SerialLink::bytesArrived);
    // The loss is written to the log before the conversation hears of it through LinkLost.
    connect(&m_port, &WindowsSerialPort::lost, this, [this] {
        logClosed(QStringLiteral("lost"));
        notify(CommEvent::LinkLost);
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
    const std::optional<int> portNumber = chosenPortNumber();
    // The path and line settings go to the port together; any result other than None ends the open
    // with the reason.
    const WindowsSerialPort::OpenError error = m_port.open(device->path, m_line);
    if (error != WindowsSerialPort::OpenError::None) {
        return notOpened(device->path, portNumber, openFailureReason(device->path, error));
    }
    // Reset so that no event from an earlier link is seen on this one.
    m_event = CommEvent::None;
    if (m_log) {
        m_log->portOpened(device->path, portNumber, m_line.text());
    }
    return {true, {}};
}

bool SerialLink::output(const QByteArray& bytes) {
    if (!m_port.write(bytes)) {
        return false;
    }
    if (m_log) {
        // Unlike the queued Linux link, nothing is held back for later logging.
        m_log->sent(bytes); // WriteFile returned: the system took all of them
    }
    return true;
}

QByteArray SerialLink::input() {
    // The length set with setInputLen goes to the port unchanged.
    return m_port.read(m_inputLen);
}

void SerialLink::close() {
    if (!m_port.isOpen()) {
        return;
    }
    m_port.close();
    logClosed(QStringLiteral("closed"));
}

void SerialLink::bytesArrived(const QByteArray& bytes) {
    if (m_log) {
        m_log->received(bytes);
    }
    // A threshold of 0 means no Receive event is ever raised; otherwise it waits until that many
    // bytes are there.
    if (m_threshold > 0 && m_port.bytesAvailable() >= m_threshold) {
        notify(CommEvent::Receive);
    }
}

void SerialLink::logClosed(const QString& how) {
    // Only the log is told; this link keeps no unlogged sent bytes or received count to reset.
    if (m_log) {
        m_log->portClosed(how);
    }
}
