#include "comfunct.h"

#include "device_check.h"

namespace comfunct {

bool ComPortExists(const PortCatalogue& catalogue, qint16 portNumber) {
    const auto device = catalogue.device(portNumber);
    if (!device) {
        return false;
    }
    const DeviceState state = CheckDevice(device->path);
    return state == DeviceState::Available || state == DeviceState::Listed;
}

QList<qint16> ListedPorts(const PortCatalogue& catalogue, const QString& openDevice) {
    QList<qint16> listed;
    for (qint16 port = 1; port <= kHighestPort; ++port) {
        const auto device = catalogue.device(port);
        const bool open = device && !openDevice.isEmpty() && device->path == openDevice;
        if (open || ComPortExists(catalogue, port)) {
            listed << port;
        }
    }
    return listed;
}

std::optional<qint16> DefaultPort(const QList<qint16>& listed) {
    if (listed.isEmpty()) {
        return std::nullopt;
    }
    return listed.constFirst(); // listed in ascending order
}

std::optional<qint16> DefaultPort(const PortCatalogue& catalogue) {
    for (qint16 port = 1; port <= kHighestPort; ++port) {
        if (ComPortExists(catalogue, port)) {
            return port;
        }
    }
    return std::nullopt;
}

} // namespace comfunct
