#pragma once

#include <QFile>
#include <QFlags>
#include <QString>

// Files the programs open by a name someone gave them (a wire log, a settings file): opened
// without blocking, so a FIFO with no one at its other end is refused at once instead of holding
// the program in open() or read() for ever, then kept only when it is of a kind the caller takes.
// The name's bytes are used as given, even when they are not UTF-8.
enum class FileKind {
    Regular = 0x1,
    CharacterDevice = 0x2, // /dev/null, a terminal
};
Q_DECLARE_FLAGS(FileKinds, FileKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileKinds)

enum class FileAccess {
    Read,   // read from the start
    Append, // write at the end, made when missing; each write goes to the system at once
};

// Opens `path` into `file` when it is of a kind in `accepted`. False, with the reason in `error`
// ("No such file or directory", "not a regular file", "a folder, not a file"), otherwise.
bool OpenChecked(QFile& file, const QString& path, FileAccess access, FileKinds accepted,
                 QString* error);

// A settings file: a regular file opened for reading, and only that.
inline bool OpenRegularFile(QFile& file, const QString& path, QString* error) {
    return OpenChecked(file, path, FileAccess::Read, FileKind::Regular, error);
}
