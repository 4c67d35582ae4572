#pragma once

#include "com_port_names.h"
#include "driver_problem.h"

#include <vector>

// What Windows knows of its serial ports, asked of SetupAPI, the configuration manager and the
// registry: no device is opened (opening raises DTR, which resets many boards; a Bluetooth port
// can take seconds). Plain C++ on the Win32 API, checked with the cross compiler alone.
namespace windows_ports {

// The COM ports present now, in ascending order: the devices of the COM port device interface
// (GUID_DEVINTERFACE_COMPORT) with their friendly names, makers and hardware ids, and the ports
// of HARDWARE\DEVICEMAP\SERIALCOMM that have no device node (virtual pairs, wine's ports).
std::vector<com_ports::ListedPort> ListComPorts();

// Whether Windows knows COMn now: SERIALCOMM lists it, or the name COMn leads to a device.
bool ComPortKnown(int number);

// The serial adapters present whose driver failed (a problem code): those of the Ports class
// and the USB devices whose ids say they are serial adapters.
std::vector<com_ports::FailedAdapter> ListFailedAdapters();

} // namespace windows_ports
