// What a full tune history (10,000 entries, as the program's own code writes them) costs next to
// an empty one: the resident memory of a process after it has recorded a run of reads and saves,
// the peak memory of reading the history as the history dialog and qtrvctl history do, and the
// longest time a caller waits in one record call during a burst; with the Recorder that the window
// and qtrvctl use and with the BackgroundRecorder. Each figure is taken in a child process of its
// own (the benchmark runs itself again), so that no heap carries over. Built against a history
// without the BackgroundRecorder (an earlier commit's), it measures the Recorder alone.
#include "bench_stats.h"
#include "history_fixture.h"
#include "history_recorder.h"

#if __has_include("history_background.h")
#include "history_background.h"
#define QTRV_BACKGROUND_RECORDER 1
#else
#define QTRV_BACKGROUND_RECORDER 0
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <type_traits>

namespace {

constexpr int kRecords = 600; // a long session: several of the file's trim checks come by
constexpr int kBurst = 300;
constexpr int kRoundsByDefault = 5;

// One record call of a session: reads that change, every third a save.
template <typename Recorder> void recordOne(Recorder& recorder, int i) {
    if (i % 3 == 2) {
        recorder.recordSave(kDevice, 1, tune(1000 + i), tune(1000 + i - 1));
    } else {
        recorder.recordRead(kDevice, 1, tune(1000 + i));
    }
}

// The recorders measured: the window's and qtrvctl's own, and the one that writes on a thread of
// its own (when this is built against a history that has it).
QStringList recorderNames() {
#if QTRV_BACKGROUND_RECORDER
    return {QStringLiteral("Recorder"), QStringLiteral("BackgroundRecorder")};
#else
    return {QStringLiteral("Recorder")};
#endif
}

// `calls` record calls on `recorder`; each one's time goes to `samples` when given. Then what is
// queued is written, its time in `flushed`.
template <typename Recorder>
void session(Recorder& recorder, int calls, std::vector<double>* samples, double& flushed) {
    for (int i = 0; i < calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        recordOne(recorder, i);
        if (samples) {
            samples->push_back(microsecondsSince(start));
        }
    }
    const auto start = std::chrono::steady_clock::now();
#if QTRV_BACKGROUND_RECORDER
    if constexpr (std::is_same_v<Recorder, history::BackgroundRecorder>) {
        recorder.flush();
    }
#endif
    flushed = microsecondsSince(start);
}

void session(const QString& recorderName, int calls, std::vector<double>* samples,
             double& flushed) {
#if QTRV_BACKGROUND_RECORDER
    if (recorderName == QLatin1String("BackgroundRecorder")) {
        history::BackgroundRecorder recorder(QStringLiteral("qtrv"));
        session(recorder, calls, samples, flushed);
        return;
    }
#endif
    Q_UNUSED(recorderName);
    history::Recorder recorder(QStringLiteral("qtrv"));
    session(recorder, calls, samples, flushed);
}

// The child: one measurement, printed as "name value" lines.
int child(const QString& what, const QString& recorderName) {
    double flushed = 0;
    if (what == QLatin1String("memory")) {
        session(recorderName, kRecords, nullptr, flushed);
        for (const auto& [name, kib] : memoryKib()) {
            std::printf("%s %ld\n", name.constData(), kib);
        }
    } else if (what == QLatin1String("read")) {
        const long before = memoryKib()["peak"];
        const history::Contents contents = history::Read(history::DefaultPath());
        std::printf("entries %lld\npeak %ld\n", static_cast<long long>(contents.entries.size()),
                    memoryKib()["peak"] - before);
    } else if (what == QLatin1String("burst")) {
        std::vector<double> samples;
        session(recorderName, kBurst, &samples, flushed);
        std::printf("longest %.1f\nfirst %.1f\nrest %.1f\nmedian %.1f\nflush %.1f\n",
                    *std::max_element(samples.begin(), samples.end()), samples.front(),
                    *std::max_element(samples.begin() + 1, samples.end()), percentile(samples, 0.5),
                    flushed);
    } else {
        return 2;
    }
    return 0;
}

struct Figures {
    std::map<QString, std::vector<double>> values; // name -> one per round
};

// Runs the child for `what` with `recorderName` on a copy of `history` (empty: none) and keeps
// its figures.
bool runChild(const QString& what, const QString& recorderName, const QString& history,
              const QString& data, Figures& into) {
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
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--child"), what, recorderName});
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
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--child")) {
        return child(arguments[2], arguments[3]);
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
    // "what/recorder/empty|full" -> figures
    std::map<QString, Figures> figures;
    const auto keyOf = [](const QString& what, const QString& recorderName, bool isFull) {
        return what + QLatin1Char('/') + recorderName +
               (isFull ? QStringLiteral("/full") : QStringLiteral("/empty"));
    };
    for (int round = 0; round < rounds; ++round) {
        for (const QString& what :
             {QStringLiteral("memory"), QStringLiteral("read"), QStringLiteral("burst")}) {
            for (const QString& recorderName : recorderNames()) {
                if (what == QLatin1String("read") && recorderName != recorderNames().first()) {
                    continue; // no recorder in it
                }
                for (const bool isFull : {false, true}) {
                    const QString key = keyOf(what, recorderName, isFull);
                    if (!runChild(what, recorderName, isFull ? full : QString(), data,
                                  figures[key])) {
                        std::fprintf(stderr, "the child for %s failed\n", qPrintable(key));
                        return 1;
                    }
                }
            }
        }
    }
    std::printf("tune history, %d rounds, each figure from a process of its own; full: %d entries, "
                "%.2f MiB\n",
                rounds, history::kKept, static_cast<double>(QFileInfo(full).size()) / 1048576);
    std::printf("memory after %d record calls (MiB): rss resident, heap its anonymous part, code "
                "the pages of the program and its libraries it has run\n",
                kRecords);
    for (const QString& recorderName : recorderNames()) {
        const auto& memoryEmpty = figures[keyOf(QStringLiteral("memory"), recorderName, false)];
        const auto& memoryFull = figures[keyOf(QStringLiteral("memory"), recorderName, true)];
        std::printf("  %s\n", qPrintable(recorderName));
        for (const QString& name : {QStringLiteral("rss"), QStringLiteral("heap"),
                                    QStringLiteral("code"), QStringLiteral("peak")}) {
            const std::vector<double>& empty = memoryEmpty.values.at(name);
            const std::vector<double>& filled = memoryFull.values.at(name);
            std::vector<double> added;
            for (std::size_t i = 0; i < filled.size(); ++i) {
                added.push_back(filled[i] - empty[i]);
            }
            std::printf("    %-5s empty %s, full %s; full - empty %s%s\n", qPrintable(name),
                        qPrintable(range(empty, 1.0 / 1024, 2)),
                        qPrintable(range(filled, 1.0 / 1024, 2)),
                        qPrintable(range(added, 1.0 / 1024, 2)),
                        name == QLatin1String("rss") ? " (goal at most 0.50)" : "");
        }
    }
    const auto& readFull = figures[keyOf(QStringLiteral("read"), recorderNames().first(), true)];
    std::printf("reading the full history (%g entries kept): peak memory added %s MiB\n",
                readFull.values.at(QStringLiteral("entries")).front(),
                qPrintable(range(readFull.values.at(QStringLiteral("peak")), 1.0 / 1024, 2)));
    std::printf("the caller's longest wait in one record call, a burst of %d (ms)\n", kBurst);
    for (const QString& recorderName : recorderNames()) {
        for (const bool isFull : {false, true}) {
            const auto& burst =
                figures[keyOf(QStringLiteral("burst"), recorderName, isFull)].values;
            std::printf("  %s, %s history: longest %s; the first call %s, the longest after "
                        "it %s; median call %s us",
                        qPrintable(recorderName), isFull ? "full" : "empty",
                        qPrintable(range(burst.at(QStringLiteral("longest")), 1e-3, 3)),
                        qPrintable(range(burst.at(QStringLiteral("first")), 1e-3, 3)),
                        qPrintable(range(burst.at(QStringLiteral("rest")), 1e-3, 3)),
                        qPrintable(range(burst.at(QStringLiteral("median")), 1, 1)));
            if (recorderName == QLatin1String("BackgroundRecorder")) {
                std::printf("; flush() after it %s",
                            qPrintable(range(burst.at(QStringLiteral("flush")), 1e-3, 1)));
            }
            std::printf("%s\n", isFull ? " (goal: longest under 16 ms)" : "");
        }
    }
    return 0;
}
