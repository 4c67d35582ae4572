#pragma once

#include <QString>

// The name a device keeps across plug-ins and restarts, for records that outlive the link:
// the /dev/serial/by-id/ link that leads to the device when there is one, a virtual port's own
// name (the entry of the runtime folder "qtrv"), else the device path as it is.
QString StableDeviceName(const QString& devicePath);
