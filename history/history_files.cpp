#include "history_files.h"

#include "history_file.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace history::files {

namespace {

#ifdef Q_OS_UNIX
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileState stateFrom(const struct stat& status) {
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
            static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

#endif

FileState stateOf(QFile& file) {
#ifdef Q_OS_UNIX
    return StateOfOpen(file.handle());
#else
    return StateOf(file.fileName());
#endif
}

} // namespace

#ifdef Q_OS_UNIX
FileState StateOfOpen(int fd) {
    struct stat status {};
    return fd >= 0 && ::fstat(fd, &status) == 0 ? stateFrom(status) : FileState{};
}
#endif

FileState StateOf(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? stateFrom(status)
                                                                     : FileState{};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    // No inode here: the time the file was made stands for it.
    return {0, static_cast<quint64>(info.birthTime().toMSecsSinceEpoch()), info.size(),
            info.lastModified().toMSecsSinceEpoch() * 1000000};
#endif
}

FolderLock::FolderLock(const QString& path, Mode mode) {
#ifdef Q_OS_UNIX
    const bool exclusive = mode == Mode::Exclusive;
    m_fd = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                  exclusive ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_error = systemError();
        return;
    }
    while (::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH) != 0) {
        if (errno != EINTR) {
            m_error = systemError();
            return;
        }
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(mode);
#endif
}

FolderLock::~FolderLock() {
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        ::close(m_fd);
    }
#endif
}

OpenFiles::OpenFiles(const QString& path) : m_older(OlderPath(path)), m_newer(path) {
    // Without the lock (no program has appended yet, or the folder is another's), the check
    // below still keeps a rollover that comes between from showing entries twice.
    const FolderLock lock(path, FolderLock::Mode::Shared);
    for (QFile* file : {&m_newer, &m_older}) {
        if (file->exists() && !file->open(kReading) && m_error.isEmpty()) {
            m_error = file->errorString();
        }
    }
    if (m_older.isOpen() && m_newer.isOpen() && stateOf(m_older).sameFile(stateOf(m_newer))) {
        m_older.close();
    }
}

QList<QFile*> OpenFiles::oldestFirst() {
    QList<QFile*> files;
    for (QFile* file : {&m_older, &m_newer}) {
        if (file->isOpen()) {
            files.append(file);
        }
    }
    return files;
}

QString ForEachLine(const QString& path, const std::function<void(const Line& line)>& take) {
    OpenFiles files(path);
    if (!files.error().isEmpty()) {
        return files.error();
    }
    Line line;
    for (QFile* file : files.oldestFirst()) {
        ForwardLines lines(*file);
        while (lines.next(line)) {
            take(line);
        }
    }
    return {};
}

} // namespace history::files
