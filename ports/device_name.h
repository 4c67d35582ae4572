#pragma once

#include <QString>

// The name a device keeps across plug-ins and restarts, for records that outlive the link:
// the /dev/serial/by-id/ link that leads to the device when there is one, a virtual port's own
// name (the entry of the runtime folder "qtrv"), a Bluetooth serial device's remote address
// ("Bluetooth 98:D3:31:F5:12:34", whichever /dev/rfcommN it is bound to), else the device path as
// it is. `systemRoot` is where the system's folders are read (/sys for Bluetooth devices): empty
// but in tests.
QString StableDeviceName(const QString& devicePath, const QString& systemRoot = {});
