// The history's newer file appended to under its lock: each line on the disk before it is said to
// be kept, and the rollover to the older file once the newer one holds enough.
#include "disk_sync.h"
#include "history_file.h"
#include "history_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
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
    //: %1 a file or folder of the tune history, %2 why.
    return QCoreApplication::translate("History", "%1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

LockedHistory::LockedHistory(const QString& path) : m_path(path) {
#ifndef Q_OS_UNIX
    m_file.setFileName(path);
#endif
    // A folder made for it is kept once the folder above it is synced.
    for (QFileInfo folder(folderOf(path)); !folder.exists() && !folder.isRoot();
         folder.setFile(folder.absolutePath())) {
        m_unsyncedFolders.append(folder.absolutePath());
    }
    if (!QDir().mkpath(folderOf(path))) {
        m_error = cannotWrite(folderOf(path),
                              //: Why the history's folder cannot be written.
                              QCoreApplication::translate("History", "the folder cannot be made"));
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
    if (!QFileInfo::exists(m_path)) {
        m_unsyncedFolders.append(folderOf(m_path)); // the file's name in it, once made
    }
#ifdef Q_OS_UNIX
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC,
                  0644);
    if (m_fd < 0) {
        m_error = cannotWrite(m_path, qt_error_string(errno));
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
    return StateOfOpen(m_fd);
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
    QString error = done < 0 ? qt_error_string(errno) : QString();
    if (done >= 0 && done < line.size()) {
        // The disk filled midway: take the piece back so that no half line stays behind.
        if (::fstat(m_fd, &status) == 0) {
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, status.st_size - done);
        }
        error = QCoreApplication::translate("History", "the disk is full");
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
    if (QString error = sync(); !error.isEmpty()) {
        return error;
    }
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
    if (!failed) {
        m_unsyncedFolders.append(folderOf(m_path));
    }
    open(); // the next line goes to a new file, its name synced with its first line
}

// The line just written on the disk, and the names of what was made or renamed for it; only
// then does the caller say the entry is kept.
QString LockedHistory::sync() {
#ifdef Q_OS_UNIX
    QString error = disk_sync::SyncFile(m_fd);
#else
    QString error = disk_sync::SyncFile(m_file);
#endif
    if (!error.isEmpty()) {
        return cannotWrite(m_path, error);
    }
    for (const QString& folder : std::as_const(m_unsyncedFolders)) {
        if (error = disk_sync::SyncFolder(folder); !error.isEmpty()) {
            return cannotWrite(folder, error);
        }
    }
    m_unsyncedFolders.clear();
    return {};
}

} // namespace history::files
