#include "history_files.h"

#include "history_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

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

// A rollover is looked at once the newer file could hold kKept entries (no entry is shorter than
// kShortestLine), and then only when an append crosses a multiple of kRollOverCheckEvery bytes,
// about every 200 entries: counting the lines costs a read of the file.
constexpr qint64 kRollOverCheckEvery = 64 * 1024;

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_UNIX
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileState stateFrom(const struct stat& status) {
    return {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
            static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

FileState stateOf(int fd) {
    struct stat status {};
    return fd >= 0 && ::fstat(fd, &status) == 0 ? stateFrom(status) : FileState{};
}
#endif

FileState stateOf(QFile& file) {
#ifdef Q_OS_UNIX
    return stateOf(file.handle());
#else
    return StateOf(file.fileName());
#endif
}

} // namespace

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

LockedHistory::LockedHistory(const QString& path) : m_path(path) {
#ifndef Q_OS_UNIX
    m_file.setFileName(path);
#endif
    if (!QDir().mkpath(folderOf(path))) {
        m_error = cannotWrite(folderOf(path), QStringLiteral("the folder cannot be made"));
        return;
    }
#ifdef Q_OS_UNIX
    m_lock = std::make_unique<FolderLock>(path, FolderLock::Mode::Exclusive);
    if (!m_lock->error().isEmpty()) {
        m_error = cannotWrite(folderOf(path), m_lock->error());
        return;
    }
#endif
    open();
}

LockedHistory::~LockedHistory() {
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        ::close(m_fd);
    }
#endif
}

void LockedHistory::open() {
#ifdef Q_OS_UNIX
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC,
                  0644);
    if (m_fd < 0) {
        m_error = cannotWrite(m_path, systemError());
    }
#else
    if (!m_file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        m_error = cannotWrite(m_path, m_file.errorString());
    }
#endif
}

QString LockedHistory::olderPath() const {
    return OlderPath(m_path);
}

FileState LockedHistory::state() const {
#ifdef Q_OS_UNIX
    return stateOf(m_fd);
#else
    return StateOf(m_path);
#endif
}

FileState LockedHistory::olderState() const {
    return StateOf(olderPath());
}

QString LockedHistory::append(QByteArray line, FileState* written) {
    if (!m_error.isEmpty()) {
        return m_error;
    }
#ifdef Q_OS_UNIX
    // A line cut by a power loss is left as it is, but never joined to this one.
    struct stat status {};
    char last = '\n';
    if (::fstat(m_fd, &status) == 0 && status.st_size > 0 &&
        ::pread(m_fd, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        line.prepend('\n');
    }
    ssize_t done;
    do {
        done = ::write(m_fd, line.constData(), static_cast<std::size_t>(line.size()));
    } while (done < 0 && errno == EINTR);
    QString error = done < 0 ? systemError() : QString();
    if (done >= 0 && done < line.size()) {
        // The disk filled midway: take the piece back so that no half line stays behind.
        if (::fstat(m_fd, &status) == 0) {
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, status.st_size - done);
        }
        error = QStringLiteral("the disk is full");
    }
    if (!error.isEmpty()) {
        return cannotWrite(m_path, error);
    }
#else
    if (const qint64 size = m_file.size(); size > 0) {
        QFile reading(m_path);
        if (reading.open(kReading) && reading.seek(size - 1) && reading.read(1) != "\n") {
            line.prepend('\n');
        }
    }
    if (m_file.write(line) != line.size()) {
        return cannotWrite(m_path, m_file.errorString());
    }
#endif
    const FileState after = state();
    if (written) {
        *written = after;
    }
    rollOverWhenFull(after.size - line.size(), after.size);
    return {};
}

// The newer file becomes the older one, the older one going, once the newer file alone holds the
// newest kKept lines: a reader then still finds them all, and nothing is rewritten. A rollover
// that fails leaves a longer file, never a shorter history.
void LockedHistory::rollOverWhenFull(qint64 before, qint64 after) {
    if (after <= kKept * kShortestLine ||
        before / kRollOverCheckEvery == after / kRollOverCheckEvery) {
        return;
    }
    QFile reading(m_path);
    if (!reading.open(kReading) || CountLines(reading, after) < kKept) {
        return;
    }
    reading.close();
#ifdef Q_OS_UNIX
    ::close(m_fd);
    m_fd = -1;
#else
    m_file.close(); // Windows renames no file that is open
#endif
    std::error_code failed;
    std::filesystem::rename(QFile(m_path).filesystemFileName(),
                            QFile(olderPath()).filesystemFileName(), failed);
    open(); // the next line goes to a new file
}

} // namespace history::files
