#include "device_notifications.h"

#ifdef Q_OS_WIN
#include "windows_notifications.h"
#else
#include "folder_notifications.h"
#include "port_catalogue.h"
#endif

std::unique_ptr<DeviceNotifications> DeviceNotifications::forThisPlatform() {
#ifdef Q_OS_WIN
    // Port n is always COMn there; what can be opened changes with each port's arrival.
    return std::make_unique<WindowsNotifications>();
#else
    // USB adapters and UARTs appear in /dev, virtual ports in their own folder.
    return std::make_unique<FolderNotifications>(
        QStringList{QStringLiteral("/dev"), PortCatalogue::virtualPortFolder()});
#endif
}
