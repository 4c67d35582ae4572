#pragma once

#include <QString>

class QFileDevice;
class QSaveFile;

// What a program writes, made to last a power cut before it says so: the file's bytes handed to
// the disk, and the folder's names (a file made, renamed over another or removed) with them.
// Each returns empty on success, else why not in words ("No space left on device").
namespace disk_sync {

// The bytes written to the open descriptor `fd` (a Windows C runtime descriptor there).
QString SyncFile(int fd);
// The same for an open Qt file, whatever Qt still buffers written first.
QString SyncFile(QFileDevice& file);

// The names in `folder`. Windows journals its folders itself: nothing to do there.
QString SyncFolder(const QString& folder);
// The folder that holds `path`.
QString SyncFolderOf(const QString& path);

// Replaces the file `file` was opened for, whole: its bytes synced, renamed over the old one,
// then the folder synced. On failure the old file stays as it was.
QString Commit(QSaveFile& file);

} // namespace disk_sync
