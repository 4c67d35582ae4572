// The tune history as the window lives with it: the real window, connected to a controller
// played on a pseudo-terminal, takes a burst of 300 reports, each a tune of its own that it
// records; with a full history (10,000 entries) and with an empty one. It prints the longest
// stall of the window's thread during the burst (the largest gap between the ticks of a 1 ms
// timer, against one frame: 16 ms) and the resident memory once the burst is recorded. Each run
// is a process of its own (the benchmark runs itself again), full and empty in turns.
// Usage: bench_history_window [--rounds N]
#include "bench_stats.h"
#include "history_fixture.h"
#include "indicator_shape.h"
#include "window_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kBurst = 300;
constexpr int kRoundsByDefault = 5;

QByteArray reportOf(const TuningParameters& settings) {
    QByteArray report = "P";
    for (const float value : {settings.Accel, settings.Decel, settings.Turn, settings.MaxOutput,
                              settings.MinOutput, settings.LfbThreshold}) {
        report += ',' + QByteArray::number(static_cast<int>(value)).rightJustified(5, '0');
    }
    for (const bool on : {settings.TpsReverse, settings.EbrakeCutOff, settings.CalibrateG}) {
        report += on ? ",00001" : ",00000";
    }
    return report + ",\r";
}

// Waits for what a recorder of its own thread has queued (a build before wrote each at once).
template <typename Recorder> void flushQueued(Recorder& recorder) {
    if constexpr (requires { recorder.flush(); }) {
        recorder.flush();
    }
}

// One run in this process: "stall_ms rss_kib" on standard output.
int runOnce(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowDriver driver;
    QTRV& window = driver.window();
    if (!driver.connectWithReport(WindowDriver::typicalReport())) {
        return 1;
    }
    QByteArray burst;
    for (int i = 0; i < kBurst; ++i) {
        burst += reportOf(tune(5000 + i));
    }
    const QString last = QString::number(static_cast<int>(tune(5000 + kBurst - 1).Accel));
    // The window's thread ticks every millisecond; the widest gap is its longest stall.
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    clock.start();
    ticks.start(1);
    driver.controller().write(burst);
    const bool taken =
        QTest::qWaitFor([&] { return window.tAccel->text().toInt() == last.toInt(); }, 60000);
    ticks.stop();
    QTest::qWait(200); // what was queued for the history is written meanwhile
    flushQueued(window.tuneHistory());
    const long rss = memoryKib()["rss"];
    std::printf("%.3f %ld\n", static_cast<double>(longest) / 1e6, rss);
    return taken ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && QByteArray(argv[1]) == "--once") {
        return runOnce(argc, argv);
    }
    int rounds = kRoundsByDefault;
    if (argc == 3 && QByteArray(argv[1]) == "--rounds") {
        rounds = std::max(1, std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir full;
    QTemporaryDir empty;
    if (!full.isValid() || !empty.isValid() ||
        !writeFullHistory(full.filePath(QStringLiteral("qtrv/history.jsonl")))) {
        std::fprintf(stderr, "cannot write the full history\n");
        return 1;
    }
    std::vector<double> stall[2];
    std::vector<double> rss[2];
    for (int round = 0; round < rounds; ++round) {
        for (int which : {0, 1}) {
            QTemporaryDir home;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("XDG_DATA_HOME"),
                               which == 0 ? full.path() : empty.path());
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::fprintf(stderr, "a run failed: %s\n",
                             child.readAllStandardError().constData());
                return 1;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            stall[which].push_back(figures.value(0).toDouble());
            rss[which].push_back(figures.value(1).toDouble() / 1024);
        }
        // The empty history takes this run's entries; it stays small next to the full one.
        QFile::remove(empty.filePath(QStringLiteral("qtrv/history.jsonl")));
    }
    std::vector<double> added;
    for (std::size_t i = 0; i < rss[0].size(); ++i) {
        added.push_back(rss[0][i] - rss[1][i]);
    }
    std::printf("the window takes a burst of %d reports and records each, median of %d rounds\n",
                kBurst, rounds);
    std::printf("  longest stall of the window's thread: full history %.1f ms (max %.1f), "
                "empty %.1f ms (max %.1f); target under 16 ms (one frame)\n",
                percentile(stall[0], 0.5), percentile(stall[0], 1.0), percentile(stall[1], 0.5),
                percentile(stall[1], 1.0));
    std::printf("  resident memory after it: full history %.1f MiB, empty %.1f MiB, difference "
                "%.2f MiB (paired median; target within 0.5 MiB)\n",
                percentile(rss[0], 0.5), percentile(rss[1], 0.5), percentile(added, 0.5));
    return 0;
}
