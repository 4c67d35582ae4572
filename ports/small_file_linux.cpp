#include "small_file_linux.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::optional<QByteArray> ReadSmallFile(const QString& path, qsizetype most) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray text(most, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < most) {
        const ssize_t got = ::read(fd, text.data() + size, static_cast<std::size_t>(most - size));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        size += got;
    }
    const int saved = errno;
    ::close(fd);
    errno = saved;
    text.truncate(size);
    return text;
}
