#pragma once

#include <QFile>
#include <QString>

// Opens `path` for reading when it is a regular file, and only then. The check never waits: a
// FIFO without a writer, or a device, would hold open() or read() for ever, so the file is opened
// without blocking and looked at before anything is read. False, with the reason in `error`
// ("No such file or directory", "not a regular file"), when it is not opened.
bool OpenRegularFile(QFile& file, const QString& path, QString* error);
