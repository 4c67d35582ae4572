#pragma once

#include <cstdint>
#include <string>

// The Windows side of the serial devices' names and news, in plain C++ so that it can be
// checked with a cross compiler without a Windows build of Qt. Nothing here opens a device.
namespace windows_device {

// Serial port n is the device \\.\COMn.
std::string DevicePath(int portNumber);

// Whether a window message says that a serial port arrived or left: WM_DEVICECHANGE with
// DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE for a device of type DBT_DEVTYP_PORT (what a
// driver broadcasts to the top-level windows), or for the COM port device interface
// (GUID_DEVINTERFACE_COMPORT, what a window registered for that interface is sent).
bool IsPortArrivalOrRemoval(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// The arrivals and removals of the COM port device interface, sent by Windows to a message-only
// window of this thread (RegisterDeviceNotification): no polling, nothing opened. The thread
// must run an event loop; `changed(context)` is called on it for each arrival or removal.
class InterfaceWatch {
  public:
    using Callback = void (*)(void* context);

    InterfaceWatch(Callback changed, void* context) : m_changed(changed), m_context(context) {}
    InterfaceWatch(const InterfaceWatch&) = delete;
    InterfaceWatch& operator=(const InterfaceWatch&) = delete;
    ~InterfaceWatch();

    // Makes the window and registers it. False when either failed (nothing is then watched).
    bool start();
    // The message-only window (an HWND), null before start().
    void* window() const { return m_window; }

    // The class name of the message-only window, by which a test finds it.
    static const wchar_t* windowClass();
    // Called by the window's procedure.
    void changed() const { m_changed(m_context); }

  private:
    Callback m_changed;
    void* m_context;
    void* m_window = nullptr;       // HWND
    void* m_registration = nullptr; // HDEVNOTIFY
};

} // namespace windows_device
