#pragma once

#include <string>
#include <string_view>
#include <vector>

// The serial ports of a Windows machine as Windows lists them, and how the utility names them.
// Plain C++ (no Qt, no Win32), so that the rules are tested on every build; the listing itself
// is windows_port_scan.cpp.
namespace com_ports {

// One COM port Windows knows, from its device node (the COM port device interface) and from
// the registry's list of serial devices (HARDWARE\DEVICEMAP\SERIALCOMM). Nothing is opened to
// learn any of it.
struct ListedPort {
    int number = 0;           // n of COMn
    std::string friendlyName; // the Device Manager's name: "USB Serial Port (COM5)"
    std::string maker;        // the driver's manufacturer: "FTDI"
    std::string hardwareId;   // the device's first hardware id: "FTDIBUS\VID_0403+PID_6001"
    std::string kernelName;   // its name in SERIALCOMM: "\Device\VCP0"; empty when not there

    bool hasDeviceNode() const { return !friendlyName.empty() || !hardwareId.empty(); }
    bool operator==(const ListedPort&) const = default;
};

// What sort of port it is, in the order the port box prefers them.
enum class PortKind { UsbAdapter, Bluetooth, Virtual, BuiltIn, Other };

// The n of "COMn" (any letter case, no blanks, n from 1 to 32767); 0 for anything else.
int ComNumber(std::string_view name);

// The ports of both sources, one entry a number, in ascending order: a device node's names
// with SERIALCOMM's kernel name added; a port only SERIALCOMM lists (a virtual pair, wine's
// ports) on its own. Entries without a number are left out.
std::vector<ListedPort> MergeListings(const std::vector<ListedPort>& deviceNodes,
                                      const std::vector<ListedPort>& serialComm);

// Bluetooth serial ports by their hardware id (BTHENUM\) or, without a device node, their
// SERIALCOMM name (\Device\BthModem...), USB adapters by their hardware id (USB\, FTDIBUS\ or a
// USB vendor id), built-in UARTs (PNP0501), virtual ports (a known emulator's bus, or a
// SERIALCOMM entry that is not a \Device\Serial port), else Other.
PortKind KindOf(const ListedPort& port);

// The port's entry in a tooltip and in qtrvctl ports: its friendly name, maker and hardware id,
// "USB Serial Port (COM5), FTDI, FTDIBUS\VID_0403+PID_6001"; a port without a device node
// "COM5, \Device\Serial4".
std::string Description(const ListedPort& port);

// The port in a few words for the list's second column: the friendly name without its
// "(COMn)", "USB Serial Port"; a port without a device node "serial port COM5" ("Bluetooth
// serial port COM8" for a Bluetooth one).
std::string Summary(const ListedPort& port);

} // namespace com_ports
