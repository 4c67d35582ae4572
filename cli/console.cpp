#include "console.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace console {

ExitStatus printData(const QByteArray& data) {
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(data.size());
    // A full disk or a closed output shows at the write or only at the flush.
    if (std::fwrite(data.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 &&
        !std::ferror(stdout)) {
        return kDone;
    }
    const int error = errno != 0 ? errno : EIO;
    //: %1 the system's reason: "No space left on device".
    say(QCoreApplication::translate("qtrvctl", "Could not write the output: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error))));
    return kOutputLost;
}

void say(const QString& message) {
    std::fprintf(stderr, "qtrvctl: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace console
