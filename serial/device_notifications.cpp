#include "device_notifications.h"

#include "folder_notifications.h"
#include "port_catalogue.h"

std::unique_ptr<DeviceNotifications> DeviceNotifications::forThisPlatform() {
#ifdef Q_OS_WIN
    // Port n is always COMn there; nothing to watch until WM_DEVICECHANGE is handed on.
    return std::make_unique<FolderNotifications>(QStringList{});
#else
    // USB adapters and UARTs appear in /dev, virtual ports in their own folder.
    return std::make_unique<FolderNotifications>(
        QStringList{QStringLiteral("/dev"), PortCatalogue::virtualPortFolder()});
#endif
}
