#pragma once

#include "device_notifications.h"

#include <QAbstractNativeEventFilter>

// Device notifications on Windows: the WM_DEVICECHANGE broadcasts for serial ports that every
// top-level window of the program receives.
class WindowsNotifications : public DeviceNotifications, public QAbstractNativeEventFilter {
  public:
    ~WindowsNotifications() override;

    void start() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
