#pragma once

#include <windows.h>

#include <setupapi.h>

#include <functional>
#include <string>
#include <vector>

// SetupAPI and the configuration manager in the few calls the port listing needs: sets of
// present devices, their registry properties, their port names and problem codes. Nothing here
// opens a device. Plain C++ on the Win32 API.
namespace windows_setup {

// UTF-8 of a UTF-16 text from Windows.
std::string Utf8(const wchar_t* text);

enum class Property {
    FriendlyName,  // SPDRP_FRIENDLYNAME: "USB Serial Port (COM5)"
    Description,   // SPDRP_DEVICEDESC: "FT232R USB UART"
    Maker,         // SPDRP_MFG: "FTDI"
    HardwareIds,   // SPDRP_HARDWAREID, a list
    CompatibleIds, // SPDRP_COMPATIBLEIDS, a list
};

// A set of present devices, let go with its owner. Empty when SetupAPI gave none.
class DeviceSet {
  public:
    explicit DeviceSet(HDEVINFO set) : m_set(set) {}
    DeviceSet(const DeviceSet&) = delete;
    DeviceSet& operator=(const DeviceSet&) = delete;
    ~DeviceSet();

    HDEVINFO handle() const { return m_set; }
    bool isValid() const { return m_set != INVALID_HANDLE_VALUE; }

  private:
    HDEVINFO m_set;
};

// The devices that offer the COM port device interface (GUID_DEVINTERFACE_COMPORT).
DeviceSet ComPortInterfaceDevices();
// The devices of the Ports (COM & LPT) class, GUID_DEVCLASS_PORTS.
DeviceSet PortsClassDevices();
// The devices of every class found by one enumerator: "USB", "FTDIBUS".
DeviceSet EnumeratorDevices(const wchar_t* enumerator);

// One device of a set.
class Device {
  public:
    Device(HDEVINFO set, const SP_DEVINFO_DATA& info) : m_set(set), m_info(info) {}

    std::string property(Property which) const; // empty when Windows has none
    std::vector<std::string> ids(Property which) const;
    // The value PortName of the device's own registry key: "COM5"; empty when none.
    std::string portName() const;
    std::string instanceId() const;
    // The configuration manager's problem code (CM_PROB_*), 0 when the device has none.
    unsigned problemCode() const;

  private:
    std::vector<wchar_t> registryProperty(Property which) const;

    HDEVINFO m_set;
    SP_DEVINFO_DATA m_info;
};

void ForEachDevice(const DeviceSet& set, const std::function<void(const Device&)>& visit);

} // namespace windows_setup
