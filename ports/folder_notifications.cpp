#include "folder_notifications.h"

#include "port_catalogue.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder itself when it exists, or the nearest existing folder above it.
QString nearestExisting(const QString& folder) {
    QString path = QDir::cleanPath(folder);
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) {
            return {};
        }
        path = parent;
    }
    return path;
}

} // namespace

FolderNotifications::FolderNotifications(QStringList folders, QObject* parent)
    : DeviceNotifications(parent), m_folders(std::move(folders)) {
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &FolderNotifications::folderChanged);
}

void FolderNotifications::start() {
    watchWhatExists();
}

QStringList FolderNotifications::watched() const {
    return m_watcher.directories();
}

void FolderNotifications::folderChanged() {
    // A folder may have been made or removed: watch what exists now, then say so.
    watchWhatExists();
    emit devicesChanged();
}

void FolderNotifications::watchWhatExists() {
    QStringList wanted;
    for (const QString& folder : m_folders) {
        const QString path = nearestExisting(folder);
        if (!path.isEmpty() && !wanted.contains(path)) {
            wanted << path;
        }
    }
    QStringList stale;
    for (const QString& path : m_watcher.directories()) {
        if (!wanted.contains(path)) {
            stale << path;
        }
    }
    if (!stale.isEmpty()) {
        m_watcher.removePaths(stale);
    }
    QStringList added;
    for (const QString& path : wanted) {
        if (!m_watcher.directories().contains(path)) {
            added << path;
        }
    }
    if (!added.isEmpty()) {
        m_watcher.addPaths(added);
    }
}

std::unique_ptr<DeviceNotifications> DeviceNotifications::forThisPlatform() {
    // USB adapters and UARTs appear in /dev, virtual ports in their own folder.
    return std::make_unique<FolderNotifications>(
        QStringList{QStringLiteral("/dev"), PortCatalogue::virtualPortFolder()});
}
