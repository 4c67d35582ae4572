// What a full tune history (10,000 entries, as the program's own code writes them) costs next to
// an empty one: the resident memory of a process after it has recorded a run of reads and saves,
// the peak memory of reading the history as the history dialog and qtrvctl history do, and the
// longest time a caller waits in one record call during a burst. Each figure is taken in a child
// process of its own (the benchmark runs itself again), so that no heap carries over.
#include "bench_stats.h"
#include "history_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

constexpr int kRecords = 600; // a long session: several of the file's trim checks come by
constexpr int kBurst = 300;
constexpr int kRoundsByDefault = 5;
const QString kDevice =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");

TuningParameters tune(int i) {
    return TuningParameters{
        static_cast<float>(20 + i % 180), 95, 120, 100, 10, 50, i % 2 == 0, false, false};
}

// A full history as a long-used installation has it: four devices, a third of the entries
// saves with what the controller held before.
bool writeFullHistory(const QString& path) {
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

// The process's resident and peak resident memory, KiB.
std::pair<long, long> memoryKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = 0;
    long peak = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                rss = line.mid(6).trimmed().split(' ').value(0).toLong();
            } else if (line.startsWith("VmHWM:")) {
                peak = line.mid(6).trimmed().split(' ').value(0).toLong();
            }
        }
    }
    return {rss, peak};
}

// One record call of a session: reads that change, every third a save.
template <typename Recorder> void recordOne(Recorder& recorder, int i) {
    if (i % 3 == 2) {
        recorder.recordSave(kDevice, 1, tune(1000 + i), tune(1000 + i - 1));
    } else {
        recorder.recordRead(kDevice, 1, tune(1000 + i));
    }
}

// The child: one measurement, printed as "name value" lines.
int child(const QString& what) {
    if (what == QLatin1String("memory")) {
        history::Recorder recorder(QStringLiteral("qtrv"));
        for (int i = 0; i < kRecords; ++i) {
            recordOne(recorder, i);
        }
        const auto [rss, peak] = memoryKib();
        std::printf("rss %ld\npeak %ld\n", rss, peak);
    } else if (what == QLatin1String("read")) {
        const long before = memoryKib().second;
        const history::Contents contents = history::Read(history::DefaultPath());
        std::printf("entries %lld\npeak %ld\n", static_cast<long long>(contents.entries.size()),
                    memoryKib().second - before);
    } else if (what == QLatin1String("burst")) {
        history::Recorder recorder(QStringLiteral("qtrv"));
        std::vector<double> samples;
        for (int i = 0; i < kBurst; ++i) {
            const auto start = std::chrono::steady_clock::now();
            recordOne(recorder, i);
            samples.push_back(microsecondsSince(start));
        }
        std::printf("longest %.1f\nmedian %.1f\n",
                    *std::max_element(samples.begin(), samples.end()), percentile(samples, 0.5));
    } else {
        return 2;
    }
    return 0;
}

struct Figures {
    std::map<QString, std::vector<double>> values; // name -> one per round
};

// Runs the child for `what` on a copy of `history` (empty: none) and keeps its figures.
bool runChild(const QString& what, const QString& history, const QString& data, Figures& into) {
    QDir(data).removeRecursively();
    const QString path = data + QStringLiteral("/qtrv/history.jsonl");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        (!history.isEmpty() && !QFile::copy(history, path))) {
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), what});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        return false;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2) {
            into.values[QString::fromLatin1(parts[0])].push_back(parts[1].toDouble());
        }
    }
    return true;
}

QString range(const std::vector<double>& values, double scale, int decimals) {
    return QStringLiteral("median %1 (%2 to %3)")
        .arg(percentile(values, 0.5) * scale, 0, 'f', decimals)
        .arg(*std::min_element(values.begin(), values.end()) * scale, 0, 'f', decimals)
        .arg(*std::max_element(values.begin(), values.end()) * scale, 0, 'f', decimals);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--child")) {
        return child(arguments[2]);
    }
    const int rounds = arguments.size() == 3 && arguments[1] == QLatin1String("--rounds")
                           ? arguments[2].toInt()
                           : kRoundsByDefault;
    // On the same disk as the user's home, where the history lives.
    QTemporaryDir work(QDir::homePath() + QStringLiteral("/.bench_history-XXXXXX"));
    const QString full = work.filePath(QStringLiteral("full.jsonl"));
    if (!work.isValid() || !writeFullHistory(full)) {
        std::fprintf(stderr, "cannot write the full history under %s\n", qPrintable(work.path()));
        return 1;
    }
    const QString data = work.filePath(QStringLiteral("data"));
    std::map<QString, Figures> figures; // "what/empty|full" -> figures
    for (int round = 0; round < rounds; ++round) {
        for (const QString& what :
             {QStringLiteral("memory"), QStringLiteral("read"), QStringLiteral("burst")}) {
            for (const bool isFull : {false, true}) {
                const QString key =
                    what + (isFull ? QStringLiteral("/full") : QStringLiteral("/empty"));
                if (!runChild(what, isFull ? full : QString(), data, figures[key])) {
                    std::fprintf(stderr, "the child for %s failed\n", qPrintable(key));
                    return 1;
                }
            }
        }
    }
    std::printf("tune history, %d rounds, each figure from a process of its own; full: %d entries, "
                "%.2f MiB\n",
                rounds, history::kKept, static_cast<double>(QFileInfo(full).size()) / 1048576);
    const auto& memoryEmpty = figures[QStringLiteral("memory/empty")].values;
    const auto& memoryFull = figures[QStringLiteral("memory/full")].values;
    std::vector<double> added;
    for (std::size_t i = 0; i < memoryFull.at(QStringLiteral("rss")).size(); ++i) {
        added.push_back(memoryFull.at(QStringLiteral("rss"))[i] -
                        memoryEmpty.at(QStringLiteral("rss"))[i]);
    }
    std::printf("resident memory after %d record calls (MiB)\n", kRecords);
    std::printf("  empty history:  %s\n",
                qPrintable(range(memoryEmpty.at(QStringLiteral("rss")), 1.0 / 1024, 2)));
    std::printf("  full history:   %s\n",
                qPrintable(range(memoryFull.at(QStringLiteral("rss")), 1.0 / 1024, 2)));
    std::printf("  full - empty:   %s (goal at most 0.50)\n",
                qPrintable(range(added, 1.0 / 1024, 2)));
    std::printf("  peak, full:     %s; empty %s\n",
                qPrintable(range(memoryFull.at(QStringLiteral("peak")), 1.0 / 1024, 2)),
                qPrintable(range(memoryEmpty.at(QStringLiteral("peak")), 1.0 / 1024, 2)));
    const auto& readFull = figures[QStringLiteral("read/full")].values;
    std::printf("reading the full history (%g entries kept): peak memory added %s MiB\n",
                readFull.at(QStringLiteral("entries")).front(),
                qPrintable(range(readFull.at(QStringLiteral("peak")), 1.0 / 1024, 2)));
    std::printf("longest wait of the caller in one record call, a burst of %d (ms)\n", kBurst);
    for (const bool isFull : {false, true}) {
        const auto& burst =
            figures[isFull ? QStringLiteral("burst/full") : QStringLiteral("burst/empty")].values;
        std::printf("  %s history: longest %s; median call %s us%s\n", isFull ? "full " : "empty",
                    qPrintable(range(burst.at(QStringLiteral("longest")), 1e-3, 2)),
                    qPrintable(range(burst.at(QStringLiteral("median")), 1, 1)),
                    isFull ? " (goal: longest under 16 ms)" : "");
    }
    return 0;
}
