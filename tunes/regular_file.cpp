/*
 * Opens a path for reading only when it is a regular file, never waiting on a FIFO or device. On
 * Unix it opens the path non-blocking, checks the type with fstat, clears O_NONBLOCK and hands the
 * descriptor to QFile, which then owns and closes it.
 */
#include "regular_file.h"

#include "file_name_bytes.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool OpenRegularFile(QFile& file, const QString& path, QString* error) {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(EncodeFileName(path.toStdU16String()).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    // If fstat fails, the zeroed status is not a directory, so the message says "not a regular
    // file".
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = S_ISDIR(status.st_mode) ? QStringLiteral("a folder, not a file")
                                         : QStringLiteral("not a regular file");
        ::close(fd);
        return false;
    }
    // A regular file never blocks; reads go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}
