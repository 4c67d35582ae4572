#include "device_check.h"

#include <QCoreApplication>

DeviceState CheckDevice(const QString& path) {
    return InspectDevice(path).state;
}

QString DescribeDeviceState(DeviceState state) {
    switch (state) {
    case DeviceState::Available:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "it is free");
    case DeviceState::Missing:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "the device is missing");
    case DeviceState::NotATerminal:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "it is not a serial port");
    case DeviceState::NoHardware:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "no serial hardware behind it");
    case DeviceState::PermissionDenied:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "permission denied (join the dialout group)");
    case DeviceState::Busy:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "busy, another program holds it");
    case DeviceState::Listed:
        //: Why a port cannot be opened: "Cannot open port 3: <this>."
        return QCoreApplication::translate("Link", "Windows lists it");
    }
    return {};
}
