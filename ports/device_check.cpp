#include "device_check.h"

DeviceState CheckDevice(const QString& path) {
    return InspectDevice(path).state;
}

QString DescribeDeviceState(DeviceState state) {
    switch (state) {
    case DeviceState::Available:
        return QStringLiteral("it is free");
    case DeviceState::Missing:
        return QStringLiteral("the device is missing");
    case DeviceState::NotATerminal:
        return QStringLiteral("it is not a serial port");
    case DeviceState::NoHardware:
        return QStringLiteral("no serial hardware behind it");
    case DeviceState::PermissionDenied:
        return QStringLiteral("permission denied (join the dialout group)");
    case DeviceState::Busy:
        return QStringLiteral("busy, another program holds it");
    case DeviceState::Listed:
        return QStringLiteral("Windows lists it");
    }
    return {};
}
