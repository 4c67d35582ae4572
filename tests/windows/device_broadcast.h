// The data of a WM_DEVICECHANGE about a device interface, as Windows sends it: the interface's
// GUID and the device's name. Shared by the Windows tests and announce_port.exe. Plain Win32.
#pragma once

#include <windows.h>

#include <dbt.h>

#include <cstring>
#include <vector>

// GUID_DEVINTERFACE_COMPORT, spelt out so that no GUID library is needed.
constexpr GUID kComPortInterface = {
    0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};

template <std::size_t N>
std::vector<char> InterfaceBroadcast(const GUID& guid, const wchar_t (&name)[N]) {
    std::vector<char> data(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) + sizeof name);
    auto* broadcast = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(data.data());
    broadcast->dbcc_size = static_cast<DWORD>(data.size());
    broadcast->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    broadcast->dbcc_classguid = guid;
    std::memcpy(broadcast->dbcc_name, name, sizeof name);
    return data;
}
