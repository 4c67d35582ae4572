#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The Windows side of the serial devices, in plain C++ so that it can be checked with a cross
// compiler without a Windows build of Qt.
namespace windows_device {

// Serial port n is the device \\.\COMn.
std::string DevicePath(int portNumber);

enum class Probe {
    Available, // the device opened
    Missing,   // no such device
    Refused,   // it exists, but access was refused: another program holds it
};

// Opens the device with no data access, sharing reading and writing, and lets it go at once.
Probe ProbeDevice(const std::string& path);

// The numbers n of the serial ports COMn that exist now (available or held), in order.
std::vector<int> ExistingPorts();

// Whether a window message says that a serial port arrived or left: WM_DEVICECHANGE with
// DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE for a device of type DBT_DEVTYP_PORT.
bool IsPortArrivalOrRemoval(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

} // namespace windows_device
