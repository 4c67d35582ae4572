// A device as Windows reports it.
#include "device_check.h"

#include "windows_device.h"

#include <QFile>

DeviceInspection InspectDevice(const QString& path) {
    switch (windows_device::ProbeDevice(QFile::encodeName(path).toStdString())) {
    case windows_device::Probe::Available:
        return {DeviceState::Available, 0};
    case windows_device::Probe::Refused:
        return {DeviceState::Busy, 0};
    case windows_device::Probe::Missing:
        break;
    }
    return {DeviceState::Missing, 0};
}
