#pragma once

#include <QString>

// What the system says about a serial device, found without opening its driver: opening a
// serial device raises DTR and RTS, which resets many controller boards.
enum class DeviceState {
    Available,        // a terminal device this user may open and nobody holds
    Missing,          // nothing at that path
    NotATerminal,     // something else than a serial port or pseudo-terminal
    NoHardware,       // a built-in UART entry with no chip behind it
    PermissionDenied, // this user may not read and write it
    Busy,             // another program holds it (a live lock file)
    Listed,           // Windows lists the port; whether another program holds it shows only
                      // when it is opened
};

DeviceState CheckDevice(const QString& path);

// The state with, for a busy device, the process id of the program that holds it (0 when not
// known).
struct DeviceInspection {
    DeviceState state = DeviceState::Missing;
    qint64 holderPid = 0;
};

DeviceInspection InspectDevice(const QString& path);
// The same with the system's tables (Linux: /proc/tty/drivers and /sys/dev/char) read under
// `systemRoot`, for tests; the device itself is looked at where `path` says.
DeviceInspection InspectDevice(const QString& path, const QString& systemRoot);

// Why a device cannot be opened, in plain words: "busy, another program holds it".
QString DescribeDeviceState(DeviceState state);
