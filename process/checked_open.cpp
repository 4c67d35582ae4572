#include "checked_open.h"

#include "file_name_bytes.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {

// Why a file of another kind is refused (only Unix tells the kind before Qt opens it).
QString notAccepted(FileKinds accepted, bool folder) {
    if (accepted == FileKinds(FileKind::Regular)) {
        return folder ? QStringLiteral("a folder, not a file")
                      : QStringLiteral("not a regular file");
    }
    return QStringLiteral("not a regular file or a character device");
}

} // namespace
#endif

bool OpenChecked(QFile& file, const QString& path, FileAccess access, FileKinds accepted,
                 QString* error) {
    const QIODevice::OpenMode mode = access == FileAccess::Read
                                         ? QIODevice::OpenMode(QIODevice::ReadOnly)
                                         : QIODevice::WriteOnly | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const int flags = access == FileAccess::Read ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT;
    const int fd =
        ::open(EncodeFileName(path.toStdU16String()).c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    // Opening a FIFO for writing without blocking fails with ENXIO while it has no reader.
    if (fd < 0 && errno != ENXIO) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    const bool known = fd >= 0 && ::fstat(fd, &status) == 0;
    const bool kindTaken =
        known && ((S_ISREG(status.st_mode) && accepted & FileKind::Regular) ||
                  (S_ISCHR(status.st_mode) && accepted & FileKind::CharacterDevice));
    if (!kindTaken) {
        *error = notAccepted(accepted, known && S_ISDIR(status.st_mode));
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    // What was taken blocks as usual from here on. Appending is the descriptor's own; Qt is not
    // asked to seek, which a device cannot do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#else
    Q_UNUSED(accepted)
    file.setFileName(path);
    if (!file.open(access == FileAccess::Append ? mode | QIODevice::Append : mode)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}
