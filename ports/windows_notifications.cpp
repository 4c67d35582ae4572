#include "windows_notifications.h"

#include <QCoreApplication>

#include <windows.h>

WindowsNotifications::WindowsNotifications()
    : m_watch([](void* self) { emit static_cast<WindowsNotifications*>(self)->devicesChanged(); },
              this) {}

WindowsNotifications::~WindowsNotifications() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void WindowsNotifications::start() {
    m_registered = m_watch.start();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowsNotifications::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType == "windows_generic_MSG") {
        const auto* msg = static_cast<const MSG*>(message);
        // The message-only window hears its own news through its procedure.
        if (msg->hwnd != static_cast<HWND>(m_watch.window()) &&
            windows_device::IsPortArrivalOrRemoval(msg->message, msg->wParam, msg->lParam)) {
            emit devicesChanged();
        }
    }
    return false; // others may want the message too
}

std::unique_ptr<DeviceNotifications> DeviceNotifications::forThisPlatform() {
    return std::make_unique<WindowsNotifications>();
}
