#include "disk_sync.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace disk_sync {

QString SyncFile(int fd) {
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || !::FlushFileBuffers(handle)) {
        return qt_error_string(static_cast<int>(::GetLastError()));
    }
    return {};
#else
    // fdatasync: the bytes and what reading them back needs (the size), not the times.
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) {
            return qt_error_string(errno);
        }
    }
    return {};
#endif
}

QString SyncFile(QFileDevice& file) {
    if (!file.flush()) {
        return file.errorString();
    }
#ifdef Q_OS_WIN
    // Qt holds a file it opened by name as a Windows handle of its own, without a C runtime
    // descriptor: another handle on the same file flushes the same file.
    if (file.handle() < 0) {
        const HANDLE other = ::CreateFileW(
            reinterpret_cast<const wchar_t*>(QFileInfo(file.fileName()).absoluteFilePath().utf16()),
            GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (other == INVALID_HANDLE_VALUE) {
            return qt_error_string(static_cast<int>(::GetLastError()));
        }
        const bool flushed = ::FlushFileBuffers(other);
        const QString error =
            flushed ? QString() : qt_error_string(static_cast<int>(::GetLastError()));
        ::CloseHandle(other);
        return error;
    }
#endif
    return SyncFile(file.handle());
}

QString SyncFolder(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return {};
#else
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return qt_error_string(errno);
    }
    QString error;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            error = qt_error_string(errno);
            break;
        }
    }
    ::close(fd);
    return error;
#endif
}

QString SyncFolderOf(const QString& path) {
    return SyncFolder(QFileInfo(path).absolutePath());
}

QString Commit(QSaveFile& file) {
    // Qt syncs before its rename too, but says nothing when that fails. Uncommitted, the file
    // is thrown away with the object and the old one stays.
    if (QString error = SyncFile(file); !error.isEmpty()) {
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return SyncFolderOf(file.fileName());
}

} // namespace disk_sync
