#include "history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace history {

namespace {

// Trimming is looked at once the file could hold more than kKept entries (no entry is shorter
// than kShortestLine), and then only when an append crosses a multiple of kTrimCheckEvery
// bytes, about every 200 entries: counting lines costs a read of the whole file.
constexpr qint64 kShortestLine = 200;
constexpr qint64 kTrimCheckEvery = 64 * 1024;
constexpr qint64 kTailChunk = 64 * 1024;

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

#ifdef Q_OS_UNIX
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Appends and the trim meet at a lock file beside the history, each holding it alone for a few
// microseconds: no line goes to a file that is being replaced, and the look at the file's last
// byte before an append sees no other append half done.
class FolderLock {
  public:
    FolderLock(const QString& path, int how) {
        m_fd = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0) {
            m_error = systemError();
            return;
        }
        while (::flock(m_fd, how) != 0) {
            if (errno != EINTR) {
                m_error = systemError();
                return;
            }
        }
    }
    ~FolderLock() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    QString error() const { return m_error; }

  private:
    int m_fd = -1;
    QString m_error;
};
#endif

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/qtrv/history.jsonl");
}

namespace {

#ifdef Q_OS_UNIX
// The one write of a line, under the lock. Empty on success, else why not; `size` is the
// file's size after it.
QString appendLine(const QString& path, QByteArray line, qint64& size) {
    const FolderLock lock(path, LOCK_EX);
    if (!lock.error().isEmpty()) {
        return cannotWrite(folderOf(path), lock.error());
    }
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return cannotWrite(path, systemError());
    }
    // A line cut by a power loss is left as it is, but never joined to this one.
    struct stat status {};
    char last = '\n';
    if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
        ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        line.prepend('\n');
    }
    ssize_t written;
    do {
        written = ::write(fd, line.constData(), static_cast<std::size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    QString error = written < 0 ? systemError() : QString();
    if (written >= 0 && written < line.size()) {
        // The disk filled midway: take the piece back so that no half line stays behind.
        if (::fstat(fd, &status) == 0) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, status.st_size - written);
        }
        error = QStringLiteral("the disk is full");
    }
    size = ::fstat(fd, &status) == 0 ? status.st_size : 0;
    ::close(fd);
    return error.isEmpty() ? QString() : cannotWrite(path, error);
}
#else
QString appendLine(const QString& path, const QByteArray& line, qint64& size) {
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) {
        return cannotWrite(path, file.errorString());
    }
    if (file.write(line) != line.size()) {
        return cannotWrite(path, file.errorString());
    }
    size = file.size();
    return {};
}
#endif

} // namespace

QString Append(const QString& path, const Entry& entry) {
    if (!QDir().mkpath(folderOf(path))) {
        return cannotWrite(folderOf(path), QStringLiteral("the folder cannot be made"));
    }
    qint64 size = 0;
    const QByteArray line = EntryLine(entry);
    if (QString error = appendLine(path, line, size); !error.isEmpty()) {
        return error;
    }
    // A trim that fails leaves a longer file, never a shorter history.
    if (size > kKept * kShortestLine &&
        (size - line.size()) / kTrimCheckEvery != size / kTrimCheckEvery) {
        Trim(path, kKept);
    }
    return {};
}

Contents Read(const QString& path) {
    Contents contents;
    QFile file(path);
    if (!file.exists()) {
        return contents;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = file.errorString();
        return contents;
    }
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (auto entry = ParseEntry(line)) {
            contents.entries.append(std::move(*entry));
        } else {
            ++contents.skipped;
        }
    }
    if (contents.entries.size() > kKept) {
        contents.entries.remove(0, contents.entries.size() - kKept);
    }
    return contents;
}

std::optional<Entry> Newest(const QString& path, const QString& device) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // From the end, a chunk at a time; the line a chunk's start cuts is read with the next one.
    QByteArray carried;
    for (qint64 end = file.size(); end > 0;) {
        const qint64 start = std::max<qint64>(0, end - kTailChunk);
        file.seek(start);
        const QList<QByteArray> lines = (file.read(end - start) + carried).split('\n');
        end = start;
        const qsizetype whole = start == 0 ? 0 : 1;
        for (qsizetype i = lines.size() - 1; i >= whole; --i) {
            if (auto entry = ParseEntry(lines[i]); entry && entry->device == device) {
                return entry;
            }
        }
        carried = lines.first();
    }
    return std::nullopt;
}

QString Trim(const QString& path, int keep) {
#ifdef Q_OS_UNIX
    const FolderLock lock(path, LOCK_EX);
    if (!lock.error().isEmpty()) {
        return lock.error();
    }
#endif
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    const QByteArray all = file.readAll();
    file.close();
    qsizetype from = all.size();
    if (from > 0 && all.endsWith('\n')) {
        --from;
    }
    for (int lines = 0; lines < keep && from > 0; ++lines) {
        from = all.lastIndexOf('\n', from - 1);
        if (from < 0) {
            return {}; // fewer lines than kept
        }
    }
    if (from <= 0) {
        return {};
    }
    QSaveFile trimmed(path);
    if (!trimmed.open(QIODevice::WriteOnly) ||
        trimmed.write(all.constData() + from + 1, all.size() - from - 1) != all.size() - from - 1 ||
        !trimmed.commit()) {
        return trimmed.errorString();
    }
    return {};
}

} // namespace history
