#include "console.h"

#include <cstdio>

namespace console {

void printData(const QByteArray& data) {
    std::fwrite(data.constData(), 1, static_cast<std::size_t>(data.size()), stdout);
    std::fflush(stdout);
}

void say(const QString& message) {
    std::fprintf(stderr, "qtrvctl: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace console
