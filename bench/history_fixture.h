#pragma once

// What the benchmarks of the tune history share: a full history as a long-used installation has
// it, written by the program's own code, and the process's memory.
#include "history_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

const QString kDevice =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

inline TuningParameters tune(int i) {
    return TuningParameters{
        static_cast<float>(20 + i % 180), 95, 120, 100, 10, 50, i % 2 == 0, false, false};
}

// A full history as a long-used installation has it: four devices, a third of the entries
// saves with what the controller held before.
inline bool writeFullHistory(const QString& path) {
    const QStringList devices{
        kDevice,
        QStringLiteral("/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_"
                       "Controller_D-if00-port0"),
        QStringLiteral("/dev/ttyUSB1"), QStringLiteral("sim")};
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
    for (int i = 0; i < history::kKept; ++i) {
        const bool saved = i % 3 == 2;
        const history::Entry entry{start.addSecs(i * 60L),
                                   i % 5 == 0 ? QStringLiteral("qtrvctl") : QStringLiteral("qtrv"),
                                   devices[i % 4],
                                   i % 4 + 1,
                                   saved ? history::Kind::Saved : history::Kind::Read,
                                   tune(i),
                                   saved ? std::optional(tune(i - 1)) : std::nullopt};
        file.write(history::EntryLine(entry));
    }
    return file.error() == QFileDevice::NoError;
}

// The process's memory, KiB: "rss" resident, "heap" its anonymous part (what the process holds),
// "code" the part read from files (program and library pages it has run), "peak" the most
// resident it has been.
inline std::map<QByteArray, long> memoryKib() {
    const std::map<QByteArray, QByteArray> names{
        {"VmRSS:", "rss"}, {"RssAnon:", "heap"}, {"RssFile:", "code"}, {"VmHWM:", "peak"}};
    std::map<QByteArray, long> kib;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (const auto name = names.find(parts.value(0)); name != names.end()) {
                kib[name->second] = parts.value(1).toLong();
            }
        }
    }
    return kib;
}

} // namespace
