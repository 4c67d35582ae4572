// Small files read whole with the system's calls: sysfs attributes and lock files, most of which
// are missing when a port is looked at. QFile puts each failure into words, in the user's
// language, and reads Qt's catalogue for them; nobody reads those words here.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// At most `most` bytes of the file at `path`; nothing when it cannot be opened, errno saying why.
std::optional<QByteArray> ReadSmallFile(const QString& path, qsizetype most = 4096);
