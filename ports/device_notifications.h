#pragma once

#include <QObject>

#include <memory>

// Tells when serial devices may have come or gone, from the platform's own notifications (no
// polling). What changed is not said: the catalogue looks again. Linux watches the device
// folder and the virtual-port folder; Windows hands on the COM port interface's arrivals and
// removals and the serial port broadcasts (WM_DEVICECHANGE).
class DeviceNotifications : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Starts listening; devicesChanged follows every change seen from then on.
    virtual void start() = 0;

    // The notifications of this platform (defined by the platform's own notifications).
    static std::unique_ptr<DeviceNotifications> forThisPlatform();

  signals:
    void devicesChanged();
};
