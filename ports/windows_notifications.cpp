#include "windows_notifications.h"

#include "windows_device.h"

#include <QCoreApplication>

#include <windows.h>

WindowsNotifications::~WindowsNotifications() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void WindowsNotifications::start() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowsNotifications::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType == "windows_generic_MSG") {
        const auto* msg = static_cast<const MSG*>(message);
        if (windows_device::IsPortArrivalOrRemoval(msg->message, msg->wParam, msg->lParam)) {
            emit devicesChanged();
        }
    }
    return false; // others may want the message too
}

std::unique_ptr<DeviceNotifications> DeviceNotifications::forThisPlatform() {
    // Port n is always COMn there; what can be opened changes with each port's arrival.
    return std::make_unique<WindowsNotifications>();
}
