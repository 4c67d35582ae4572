// The ports of a Windows machine: port n is \\.\COMn, named as Windows lists it. Nothing is
// opened: the names come from SetupAPI and the registry (windows_port_scan.cpp).
#include "port_catalogue.h"

#include "windows_device.h"
#include "windows_port_scan.h"

namespace {

PortDevice::Kind kindOf(const com_ports::ListedPort& port) {
    switch (com_ports::KindOf(port)) {
    case com_ports::PortKind::UsbAdapter:
        return PortDevice::Kind::UsbAdapter;
    case com_ports::PortKind::Bluetooth:
        return PortDevice::Kind::Bluetooth;
    case com_ports::PortKind::Virtual:
        return PortDevice::Kind::Virtual;
    case com_ports::PortKind::BuiltIn:
        return PortDevice::Kind::BuiltIn;
    case com_ports::PortKind::Other:
        break;
    }
    return PortDevice::Kind::Other;
}

QString pathOf(int portNumber) {
    return QString::fromStdString(windows_device::DevicePath(portNumber));
}

} // namespace

QList<PortDevice> PortCatalogue::scan() {
    QList<PortDevice> devices;
    for (const com_ports::ListedPort& port : windows_ports::ListComPorts()) {
        devices.append({pathOf(port.number), QString::fromStdString(com_ports::Description(port)),
                        kindOf(port), QString::fromStdString(com_ports::Summary(port))});
    }
    return devices;
}

QList<PortDevice> PortCatalogue::scan(const QString& /*root*/) {
    return scan(); // Windows' listing has no folders to stand in for
}

QList<AdapterProblem> PortCatalogue::findAdapterProblems() {
    QList<AdapterProblem> problems;
    for (const com_ports::FailedAdapter& adapter : windows_ports::ListFailedAdapters()) {
        problems.append(
            {QString::fromStdString(com_ports::AdapterName(adapter)),
             QString::fromStdString(com_ports::DriverProblem(adapter.problemCode, true)),
             QString::fromStdString(com_ports::FailedAdapterMessage(adapter)),
             static_cast<int>(adapter.problemCode), adapter.number,
             QString::fromStdString(com_ports::FailedAdapterMessage(adapter, true))});
    }
    return problems;
}

// A port Windows listed comes with its names; any other number still means \\.\COMn, which
// Connect may open: Windows knows more ports than it lists to programs that ask.
std::optional<PortDevice> PortCatalogue::device(int portNumber) const {
    if (portNumber < 1) {
        return std::nullopt;
    }
    const QString path = pathOf(portNumber);
    for (const PortDevice& known : m_devices) {
        if (known.path == path) {
            return known;
        }
    }
    const QString name = QStringLiteral("serial port COM%1").arg(portNumber);
    return PortDevice{path, name, PortDevice::Kind::Other, name};
}

int PortCatalogue::numberOf(qsizetype index) const {
    return static_cast<int>(TrailingNumber(m_devices.at(index).path));
}
