// What the Linux and the Windows link share: which device the next open means, and the line
// settings it opens with.
#include "serial_link.h"

SerialLink::~SerialLink() {
    close();
}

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
    return m_devicePath.isEmpty()
               ? m_catalogue.device(m_portNumber)
               : std::optional(PortDevice{m_devicePath, QStringLiteral("typed path")});
}

std::optional<int> SerialLink::chosenPortNumber() const {
    return m_devicePath.isEmpty() ? std::optional<int>(m_portNumber) : std::nullopt;
}
