#include "windows_port_scan.h"

#include "windows_setup.h"

#include <windows.h>

namespace windows_ports {

namespace {

// The values of HARDWARE\DEVICEMAP\SERIALCOMM: kernel name -> "COMn", one a present port.
std::vector<com_ports::ListedPort> serialCommPorts() {
    std::vector<com_ports::ListedPort> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS) {
        return ports;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = sizeof name / sizeof name[0];
        wchar_t data[64] = {};
        DWORD dataSize = sizeof data - sizeof data[0]; // room for a closing zero
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (status != ERROR_SUCCESS || type != REG_SZ) {
            continue; // a value too long for a port name is no port name
        }
        const int number = com_ports::ComNumber(windows_setup::Utf8(data));
        if (number > 0) {
            ports.push_back({number, {}, {}, {}, windows_setup::Utf8(name)});
        }
    }
    RegCloseKey(key);
    return ports;
}

// The devices of the COM port device interface.
std::vector<com_ports::ListedPort> deviceNodePorts() {
    std::vector<com_ports::ListedPort> ports;
    windows_setup::ForEachDevice(
        windows_setup::ComPortInterfaceDevices(), [&](const windows_setup::Device& device) {
            com_ports::ListedPort port;
            port.number = com_ports::ComNumber(device.portName());
            port.friendlyName = device.property(windows_setup::Property::FriendlyName);
            port.maker = device.property(windows_setup::Property::Maker);
            const std::vector<std::string> ids = device.ids(windows_setup::Property::HardwareIds);
            port.hardwareId = ids.empty() ? std::string() : ids.front();
            ports.push_back(std::move(port));
        });
    return ports;
}

} // namespace

std::vector<com_ports::ListedPort> ListComPorts() {
    return com_ports::MergeListings(deviceNodePorts(), serialCommPorts());
}

bool ComPortKnown(int number) {
    for (const com_ports::ListedPort& port : serialCommPorts()) {
        if (port.number == number) {
            return true;
        }
    }
    // The name's target, as the object manager holds it: asking opens no device.
    const std::wstring name = L"COM" + std::to_wstring(number);
    wchar_t target[512];
    return QueryDosDeviceW(name.c_str(), target, sizeof target / sizeof target[0]) != 0;
}

std::vector<com_ports::FailedAdapter> ListFailedAdapters() {
    std::vector<com_ports::FailedAdapter> adapters;
    std::vector<std::string> seen; // device instance ids, as a device may be in both sets
    const auto take = [&](const windows_setup::Device& device, bool byIds) {
        const unsigned problem = device.problemCode();
        if (problem == 0) {
            return;
        }
        std::vector<std::string> ids = device.ids(windows_setup::Property::HardwareIds);
        const std::vector<std::string> compatible =
            device.ids(windows_setup::Property::CompatibleIds);
        if (byIds) {
            std::vector<std::string> all = ids;
            all.insert(all.end(), compatible.begin(), compatible.end());
            if (!com_ports::IsSerialAdapter(all)) {
                return;
            }
        }
        const std::string instance = device.instanceId();
        for (const std::string& known : seen) {
            if (known == instance) {
                return;
            }
        }
        seen.push_back(instance);
        std::string name = device.property(windows_setup::Property::FriendlyName);
        if (name.empty()) {
            name = device.property(windows_setup::Property::Description);
        }
        adapters.push_back({name, ids.empty() ? std::string() : ids.front(), problem,
                            com_ports::ComNumber(device.portName())});
    };
    windows_setup::ForEachDevice(windows_setup::PortsClassDevices(),
                                 [&](const windows_setup::Device& device) { take(device, false); });
    for (const wchar_t* enumerator : {L"USB", L"FTDIBUS"}) {
        windows_setup::ForEachDevice(
            windows_setup::EnumeratorDevices(enumerator),
            [&](const windows_setup::Device& device) { take(device, true); });
    }
    return adapters;
}

} // namespace windows_ports
