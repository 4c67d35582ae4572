#pragma once

#include "serial_link.h"

#include <QString>

// The name a device keeps across plug-ins and restarts, for records that outlive the link:
// the /dev/serial/by-id/ link that leads to the device when there is one, a virtual port's own
// name (the entry of the runtime folder "qtrv"), else the device path as it is.
QString StableDeviceName(const QString& devicePath);
// The same for the device `link` opens: its typed path, or its port number's device. Empty when
// the number means no device.
QString StableDeviceName(const SerialLink& link);
