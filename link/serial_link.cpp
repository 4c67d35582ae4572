// What the Linux and the Windows link share: which device the next open means, the line
// settings it opens with, and how a refused open is told.
#include "serial_link.h"

#include "port_resolver.h"
#include "wire_log.h"

#include <QCoreApplication>

void SerialLink::setCommPort(qint16 portNumber) {
    m_portNumber = portNumber;
    m_devicePath.clear();
}

void SerialLink::setDevicePath(const QString& path) {
    m_devicePath = path;
}

bool SerialLink::setSettings(const QString& settings) {
    const std::optional<LineSettings> parsed = ParseLineSettings(settings);
    if (!parsed) {
        return false;
    }
    m_line = *parsed;
    return true;
}

std::optional<PortDevice> SerialLink::chosenDevice() const {
    return m_devicePath.isEmpty() ? m_catalogue.device(m_portNumber)
                                  : std::optional(TypedPathDevice(m_devicePath));
}

std::optional<int> SerialLink::chosenPortNumber() const {
    return m_devicePath.isEmpty() ? std::optional<int>(m_portNumber) : std::nullopt;
}

SerialLink::OpenResult SerialLink::notOpened(const QString& device, std::optional<int> portNumber,
                                             const QString& reason) {
    if (m_log) {
        m_log->portNotOpened(device, portNumber, reason);
    }
    return {false, reason};
}

SerialLink::OpenResult SerialLink::open() {
    if (isOpen()) {
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return {false, QCoreApplication::translate("Link", "it is open already")};
    }
    const auto device = chosenDevice();
    if (!device) {
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return {false, QCoreApplication::translate("Link", "no device has that number")};
    }
    return openDevice(*device);
}

// A port that opened starts without a notification pending, and the log says how it opened.
void SerialLink::logOpened(const PortDevice& device) {
    m_event = CommEvent::None;
    if (m_log) {
        m_log->portOpened(device.path, chosenPortNumber(), m_line.text());
    }
}

void SerialLink::notify(CommEvent event) {
    m_event = event;
    emit onComm();
}
