// The link on Windows, on the Win32 serial API directly: no SerialPort source for Windows is
// available to us, and this form (overlapped reads and writes bounded by the port's timeouts,
// with no wait on a serial event) can be tested under wine.
#include "serial_link.h"

#include "device_check.h"
#include "windows_serial_port.h"
#include "wire_log.h"

#include <QCoreApplication>

namespace {

QString openFailureReason(const QString& path, WindowsSerialPort::OpenError error) {
    switch (error) {
    case WindowsSerialPort::OpenError::Missing:
        return DescribeDeviceState(DeviceState::Missing);
    case WindowsSerialPort::OpenError::Busy:
        return DescribeDeviceState(DeviceState::Busy);
    case WindowsSerialPort::OpenError::Settings:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "it does not take the line settings");
    case WindowsSerialPort::OpenError::None:
    case WindowsSerialPort::OpenError::Other:
        break;
    }
    // Windows tells whether it lists the port, never whether it would open: the open said no.
    return CheckDevice(path) == DeviceState::Missing
               ? DescribeDeviceState(DeviceState::Missing)
               : QCoreApplication::translate("Link", "the system would not open it");
}

} // namespace

struct SerialLink::Backend {
    WindowsSerialPort port;
};

SerialLink::SerialLink(PortCatalogue catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)), m_backend(new Backend) {
    WindowsSerialPort* port = &m_backend->port;
    connect(port, &WindowsSerialPort::received, this, [this](const QByteArray& bytes) {
        if (m_log) {
            m_log->received(bytes);
        }
        if (m_threshold > 0 && m_backend->port.bytesAvailable() >= m_threshold) {
            notify(CommEvent::Receive);
        }
    });
    connect(port, &WindowsSerialPort::lost, this, [this] {
        if (m_log) {
            m_log->portClosed(QStringLiteral("lost"));
        }
        notify(CommEvent::LinkLost);
    });
}

SerialLink::~SerialLink() {
    close();
}

bool SerialLink::isOpen() const {
    return m_backend->port.isOpen();
}

SerialLink::OpenResult SerialLink::openDevice(const PortDevice& device) {
    WindowsSerialPort& port = m_backend->port;
    const WindowsSerialPort::OpenError error = port.open(device.path, m_line);
    if (error != WindowsSerialPort::OpenError::None) {
        return notOpened(device.path, chosenPortNumber(), openFailureReason(device.path, error));
    }
    logOpened(device);
    return {true, {}};
}

bool SerialLink::output(const QByteArray& bytes) {
    if (!m_backend->port.write(bytes)) {
        return false;
    }
    if (m_log) {
        m_log->sent(bytes); // WriteFile returned: the system took all of them
    }
    return true;
}

QByteArray SerialLink::input() {
    return m_backend->port.read(m_inputLen);
}

void SerialLink::close() {
    if (!m_backend->port.isOpen()) {
        return;
    }
    m_backend->port.close();
    if (m_log) {
        m_log->portClosed(QStringLiteral("closed"));
    }
}
