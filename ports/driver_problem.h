#pragma once

#include <string>
#include <vector>

// Serial adapters whose driver failed, and what the user is told about them. Plain C++ (no Qt,
// no Win32), so that the wording is tested on every build; Windows' own listing of such adapters
// is windows_failed_adapters.cpp.
namespace com_ports {

// A serial adapter Windows found but cannot use (the Device Manager marks it with a problem
// code): it often has no COM number, so the user would look for it in vain.
struct FailedAdapter {
    std::string name;         // the Device Manager's name: "FT232R USB UART"
    std::string hardwareId;   // its first hardware id: "USB\VID_0403&PID_6001&REV_0600"
    unsigned problemCode = 0; // the configuration manager's problem: 28 no driver installed, ...
    int number = 0;           // n of COMn when it has one, else 0

    bool operator==(const FailedAdapter&) const = default;
};

// What the problem code means for the adapter, then what to do: 28 gives "no driver is installed
// for it (problem code 28). Install its driver, from its maker or through the Device Manager".
// Every code gives a text, one not known here too. In English, or in the user's language (the
// catalogue in use) when `inUsersLanguage`: JSON and logs keep the English.
std::string DriverProblem(unsigned problemCode, bool inUsersLanguage = false);

// Which adapter: "FT232R USB UART (USB\VID_0403&PID_6001&REV_0600)", with ", COM4" when it has a
// number its name does not give; "a serial adapter" when Windows gives neither name nor id.
std::string AdapterName(const FailedAdapter& adapter);

// The whole message the window and qtrvctl show: "Serial adapter FT232R USB UART
// (USB\VID_0403&PID_6001&REV_0600): no driver is installed for it (problem code 28). Install
// its driver, from its maker or through the Device Manager."
// In English, or in the user's language when `inUsersLanguage`.
std::string FailedAdapterMessage(const FailedAdapter& adapter, bool inUsersLanguage = false);

// Whether a USB device's hardware or compatible ids say it is a serial adapter: a USB serial
// chip of FTDI, Prolific, Silicon Labs or WCH by vendor and product, or the USB modem class
// (CDC ACM, which boards with a USB port of their own use).
bool IsSerialAdapter(const std::vector<std::string>& ids);

} // namespace com_ports
