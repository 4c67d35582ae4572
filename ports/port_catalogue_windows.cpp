// The ports of a Windows machine: port n is \\.\COMn.
#include "port_catalogue.h"

#include "windows_device.h"

QList<PortDevice> PortCatalogue::scan() {
    QList<PortDevice> devices;
    for (const int n : windows_device::ExistingPorts()) {
        devices.append(*PortCatalogue().device(n));
    }
    return devices;
}

std::optional<PortDevice> PortCatalogue::device(int portNumber) const {
    if (portNumber < 1) {
        return std::nullopt;
    }
    return PortDevice{QString::fromStdString(windows_device::DevicePath(portNumber)),
                      QStringLiteral("serial port COM%1").arg(portNumber)};
}

int PortCatalogue::numberOf(qsizetype index) const {
    return static_cast<int>(TrailingNumber(m_devices.at(index).path));
}
