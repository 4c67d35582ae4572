// A device as Windows lists it, asked without opening it: whether another program holds it
// shows only when Connect opens it.
#include "device_check.h"

#include "com_port_names.h"
#include "windows_port_scan.h"

DeviceInspection InspectDevice(const QString& path) {
    const QString prefix = QStringLiteral("\\\\.\\");
    const int number = path.startsWith(prefix)
                           ? com_ports::ComNumber(path.sliced(prefix.size()).toStdString())
                           : 0;
    if (number > 0 && windows_ports::ComPortKnown(number)) {
        return {DeviceState::Listed, 0};
    }
    return {DeviceState::Missing, 0};
}

DeviceInspection InspectDevice(const QString& path, const QString& /*systemRoot*/) {
    return InspectDevice(path); // Windows' listing has no folders to stand in for
}
