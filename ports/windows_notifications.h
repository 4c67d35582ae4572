#pragma once

#include "device_notifications.h"
#include "windows_device.h"

#include <QAbstractNativeEventFilter>

// Device notifications on Windows: the arrivals and removals of the COM port device interface,
// which Windows sends to a message-only window registered for them, and the WM_DEVICECHANGE
// broadcasts for serial ports that every top-level window of the program receives (what the
// drivers of some virtual ports send instead). Nothing is polled, nothing opened.
class WindowsNotifications : public DeviceNotifications, public QAbstractNativeEventFilter {
  public:
    WindowsNotifications();
    ~WindowsNotifications() override;

    void start() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether Windows took the registration for the COM port interface.
    bool isRegistered() const { return m_registered; }

  private:
    windows_device::InterfaceWatch m_watch;
    bool m_registered = false;
};
