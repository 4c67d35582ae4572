#pragma once

#include "history_lines.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Inside the history: its two files (the newer one appended to, the older one a rollover left),
// the lock beside them, and their lines read a chunk at a time, never a whole file at once.
namespace history::files {

// No entry is shorter.
inline constexpr qint64 kShortestLine = 200;
inline constexpr QIODevice::OpenMode kReading = QIODevice::ReadOnly | QIODevice::Unbuffered;

// Which file a path names and how far it reaches.
struct FileState {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;    // -1: there is no such file
    qint64 modified = 0; // nanoseconds
    bool exists() const { return size >= 0; }
    bool sameFile(const FileState& other) const {
        return exists() && other.exists() && device == other.device && inode == other.inode;
    }
};
FileState StateOf(const QString& path);
#ifdef Q_OS_UNIX
// The file open as `fd`, as it is now.
FileState StateOfOpen(int fd);
#endif

// The lock file beside the history (history.jsonl.lock), held exclusively by each append and
// rollover for a moment, and shared by readers while they open the two files. On systems
// without flock: nothing.
class FolderLock {
  public:
    enum class Mode { Exclusive, Shared };
    // Shared: the lock file is not made when missing (a reader writes nothing); error() says so.
    FolderLock(const QString& path, Mode mode);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Empty when held, else why not.
    const QString& error() const { return m_error; }

  private:
    int m_fd = -1;
    QString m_error;
};

// The two files of the history, opened together so that no rollover comes between: under the
// shared lock, and the older one left out if it is the newer one renamed meanwhile.
class OpenFiles {
  public:
    explicit OpenFiles(const QString& path);
    // Empty, or why a file that is there cannot be read.
    const QString& error() const { return m_error; }
    // The files that are there, oldest first.
    QList<QFile*> oldestFirst();
    QFile& newer() { return m_newer; }
    QFile& older() { return m_older; }

  private:
    QFile m_older;
    QFile m_newer;
    QString m_error;
};

// Each line of the history, oldest first: the older file, then the newer. Empty, or why the
// history cannot be read.
QString ForEachLine(const QString& path, const std::function<void(const Line& line)>& take);

// The history held alone, its exclusive lock taken and the newer file open for appending (made
// when missing), so that no other program appends or rolls it over meanwhile.
class LockedHistory {
  public:
    explicit LockedHistory(const QString& path);
    ~LockedHistory();
    LockedHistory(const LockedHistory&) = delete;
    LockedHistory& operator=(const LockedHistory&) = delete;

    // Empty when held, else why not ("the folder ... cannot be written: ...").
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }
    QString olderPath() const;
    // The newer file as it is now, and the older one.
    FileState state() const;
    FileState olderState() const;

    // Appends `line` in one write, never joined to a line a power loss cut, and returns once it
    // is on the disk (its file's name with it, when the file is new). `written`: the file the
    // line went to, just after it. Once the newer file holds the newest kKept lines, it
    // becomes the older file and a new one is begun. Empty on success, else why not.
    QString append(QByteArray line, FileState* written = nullptr);

  private:
    void open();
    void rollOverWhenFull(qint64 before, qint64 after);
    QString sync();

    QString m_path;
    QString m_error;
    // Folders whose names changed (a folder or file made in them, a rollover) and are not yet
    // synced.
    QStringList m_unsyncedFolders;
#ifdef Q_OS_UNIX
    std::unique_ptr<FolderLock> m_lock;
    int m_fd = -1;
#else
    QFile m_file;
#endif
};

} // namespace history::files
