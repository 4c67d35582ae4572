#pragma once

#include "device_notifications.h"

#include <QFileSystemWatcher>
#include <QStringList>

// Device notifications from folders that gain and lose device nodes or links to them (inotify on
// Linux). A folder that does not exist yet is waited for by watching the nearest folder above it
// that does; a watched folder that goes away is waited for again the same way.
class FolderNotifications : public DeviceNotifications {
    Q_OBJECT
  public:
    explicit FolderNotifications(QStringList folders, QObject* parent = nullptr);

    void start() override;
    // The paths watched now, for checks.
    QStringList watched() const;

  private:
    void folderChanged();
    void watchWhatExists();

    QStringList m_folders;
    QFileSystemWatcher m_watcher;
};
