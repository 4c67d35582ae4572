#include "windows_setup.h"

#include <cfgmgr32.h>

namespace windows_setup {

namespace {

// GUID_DEVINTERFACE_COMPORT and GUID_DEVCLASS_PORTS, spelt out here so that no GUID library
// has to hold them.
constexpr GUID kComPortInterface = {
    0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};
constexpr GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

DWORD registryCode(Property which) {
    switch (which) {
    case Property::FriendlyName:
        return SPDRP_FRIENDLYNAME;
    case Property::Description:
        return SPDRP_DEVICEDESC;
    case Property::Maker:
        return SPDRP_MFG;
    case Property::HardwareIds:
        return SPDRP_HARDWAREID;
    case Property::CompatibleIds:
        break;
    }
    return SPDRP_COMPATIBLEIDS;
}

} // namespace

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(size) - 1); // without the closing zero
    return bytes;
}

DeviceSet::~DeviceSet() {
    if (isValid()) {
        SetupDiDestroyDeviceInfoList(m_set);
    }
}

DeviceSet ComPortInterfaceDevices() {
    return DeviceSet(SetupDiGetClassDevsW(&kComPortInterface, nullptr, nullptr,
                                          DIGCF_PRESENT | DIGCF_DEVICEINTERFACE));
}

DeviceSet PortsClassDevices() {
    return DeviceSet(SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT));
}

DeviceSet EnumeratorDevices(const wchar_t* enumerator) {
    return DeviceSet(
        SetupDiGetClassDevsW(nullptr, enumerator, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT));
}

std::vector<wchar_t> Device::registryProperty(Property which) const {
    std::vector<wchar_t> buffer(256);
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD needed = 0;
        DWORD type = 0;
        // The room past the buffer's end keeps two closing zeros, which a list needs.
        const DWORD size = static_cast<DWORD>((buffer.size() - 2) * sizeof(wchar_t));
        if (SetupDiGetDeviceRegistryPropertyW(
                m_set, const_cast<SP_DEVINFO_DATA*>(&m_info), registryCode(which), &type,
                reinterpret_cast<BYTE*>(buffer.data()), size, &needed)) {
            if (type != REG_SZ && type != REG_MULTI_SZ) {
                return {};
            }
            buffer.resize(needed / sizeof(wchar_t) + 2, L'\0');
            buffer[buffer.size() - 1] = buffer[buffer.size() - 2] = L'\0';
            return buffer;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            return {};
        }
        buffer.assign(needed / sizeof(wchar_t) + 2, L'\0');
    }
    return {};
}

std::string Device::property(Property which) const {
    const std::vector<wchar_t> value = registryProperty(which);
    return value.empty() ? std::string() : Utf8(value.data());
}

std::vector<std::string> Device::ids(Property which) const {
    std::vector<std::string> list;
    const std::vector<wchar_t> value = registryProperty(which);
    for (std::size_t at = 0; at < value.size() && value[at] != L'\0';) {
        const std::string id = Utf8(value.data() + at);
        while (at < value.size() && value[at] != L'\0') {
            ++at;
        }
        ++at;
        list.push_back(id);
    }
    return list;
}

std::string Device::portName() const {
    const HKEY key = SetupDiOpenDevRegKey(m_set, const_cast<SP_DEVINFO_DATA*>(&m_info),
                                          DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
    if (key == INVALID_HANDLE_VALUE) {
        return {};
    }
    wchar_t name[64] = {};
    DWORD size = sizeof name - sizeof name[0];
    DWORD type = 0;
    const LONG status =
        RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_SZ ? Utf8(name) : std::string();
}

std::string Device::instanceId() const {
    wchar_t id[512] = {};
    if (!SetupDiGetDeviceInstanceIdW(m_set, const_cast<SP_DEVINFO_DATA*>(&m_info), id,
                                     sizeof id / sizeof id[0] - 1, nullptr)) {
        return {};
    }
    return Utf8(id);
}

unsigned Device::problemCode() const {
    ULONG status = 0;
    ULONG problem = 0;
    if (CM_Get_DevNode_Status(&status, &problem, m_info.DevInst, 0) != CR_SUCCESS) {
        return 0;
    }
    return (status & DN_HAS_PROBLEM) != 0 ? static_cast<unsigned>(problem) : 0;
}

void ForEachDevice(const DeviceSet& set, const std::function<void(const Device&)>& visit) {
    if (!set.isValid()) {
        return;
    }
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof info;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set.handle(), index, &info); ++index) {
        visit(Device(set.handle(), info));
    }
}

} // namespace windows_setup
