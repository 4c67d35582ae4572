#include "windows_device.h"

#include <windows.h>

#include <dbt.h>

namespace windows_device {

namespace {

// GUID_DEVINTERFACE_COMPORT, spelt out so that no GUID library has to hold it.
constexpr GUID kComPortInterface = {
    0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};

LRESULT CALLBACK watchProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == WM_DEVICECHANGE) {
        const auto* watch =
            reinterpret_cast<const InterfaceWatch*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (watch != nullptr && IsPortArrivalOrRemoval(message, wParam, lParam)) {
            watch->changed();
        }
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

std::string DevicePath(int portNumber) {
    return "\\\\.\\COM" + std::to_string(portNumber);
}

bool IsPortArrivalOrRemoval(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (message != WM_DEVICECHANGE ||
        (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE) || lParam == 0) {
        return false;
    }
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    if (header->dbch_devicetype == DBT_DEVTYP_PORT) {
        return true;
    }
    if (header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE ||
        header->dbch_size < sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) - sizeof(wchar_t)) {
        return false;
    }
    const auto* device = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(lParam);
    return IsEqualGUID(device->dbcc_classguid, kComPortInterface) != 0;
}

const wchar_t* InterfaceWatch::windowClass() {
    return L"QtrvComPortWatch";
}

bool InterfaceWatch::start() {
    if (m_window != nullptr) {
        return m_registration != nullptr;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClassData{};
    windowClassData.cbSize = sizeof windowClassData;
    windowClassData.lpfnWndProc = watchProcedure;
    windowClassData.hInstance = instance;
    windowClassData.lpszClassName = windowClass();
    if (RegisterClassExW(&windowClassData) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    const HWND window = CreateWindowExW(0, windowClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        instance, this);
    if (window == nullptr) {
        return false;
    }
    m_window = window;
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kComPortInterface;
    m_registration = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    return m_registration != nullptr;
}

InterfaceWatch::~InterfaceWatch() {
    if (m_registration != nullptr) {
        UnregisterDeviceNotification(static_cast<HDEVNOTIFY>(m_registration));
    }
    if (m_window != nullptr) {
        DestroyWindow(static_cast<HWND>(m_window));
    }
}

} // namespace windows_device
