#include "windows_device.h"

#include <windows.h>

#include <dbt.h>

namespace windows_device {

std::string DevicePath(int portNumber) {
    return "\\\\.\\COM" + std::to_string(portNumber);
}

Probe ProbeDevice(const std::string& path) {
    SECURITY_ATTRIBUTES security{}; // all zeros: default security, handle not inherited
    const HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      &security, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_ACCESS_DENIED ? Probe::Refused : Probe::Missing;
    }
    CloseHandle(handle);
    return Probe::Available;
}

std::vector<int> ExistingPorts() {
    // COM256 is the last number the system hands out to an adapter.
    constexpr int kHighestPort = 256;
    std::vector<int> ports;
    for (int n = 1; n <= kHighestPort; ++n) {
        if (ProbeDevice(DevicePath(n)) != Probe::Missing) {
            ports.push_back(n);
        }
    }
    return ports;
}

bool IsPortArrivalOrRemoval(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message != WM_DEVICECHANGE ||
        (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE) || lParam == 0) {
        return false;
    }
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    return header->dbch_devicetype == DBT_DEVTYP_PORT;
}

} // namespace windows_device
