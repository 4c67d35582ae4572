// Time from a click on Save to the whole save command being readable at the far end of the
// line, next to a bare Qt button that writes the same bytes on click, and next to the time the
// 57 bytes take on the wire. Also what the tune history's append adds to each Save: the window
// keeping its history next to the same window with none, in the same run, and the time until
// the window says the save went out, which waits for the save's entry to be on the disk.
#include "bare_port.h"
#include "bench_stats.h"
#include "history_file.h"
#include "status_line.h"
#include "window_driver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSaves = 300;
const QByteArray kCommand = "S,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";

// Clicks `button` and waits until `line` has the whole command.
double clickToFarEnd(QPushButton* button, PtyPair& line) {
    const auto clicked = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    const QByteArray got = line.read(2000, static_cast<int>(kCommand.size()));
    const double spent = microsecondsSince(clicked);
    return got == kCommand ? spent : -1;
}

// The click to the 57 bytes, and (into `said`) the click to the window saying the save went
// out, which with a history waits for the save's entry to be on the disk. Each save waits for
// the one before it to be said, as a user's does: what the next save replaces is synced by then.
std::vector<double> windowSaves(bool historyKept, std::vector<double>* said = nullptr) {
    WindowDriver driver;
    QTRV& window = driver.window();
    window.tuneHistory().setKept(historyKept);
    if (!driver.connectWithReport(WindowDriver::typicalReport())) {
        std::fprintf(stderr, "the window did not connect\n");
        return {};
    }
    std::vector<double> samples;
    for (int i = 0; i < kSaves; ++i) {
        window.tStatus->setText(QString());
        const auto clicked = Clock::now();
        samples.push_back(clickToFarEnd(window.bSave, driver.controller()));
        // Each event as it comes, no sleep between looks: the time it is said to the microsecond.
        const QDeadlineTimer patience(2000);
        while (window.tStatus->text().isEmpty() && !patience.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        if (window.tStatus->text().isEmpty()) {
            std::fprintf(stderr, "the window did not say the save\n");
        } else if (said) {
            said->push_back(microsecondsSince(clicked));
        }
    }
    return samples;
}

std::vector<double> bareSaves() {
    PtyPair line;
    QSerialPort port;
    if (!openBarePort(port, line.slavePath())) {
        return {};
    }
    QPushButton button(QStringLiteral("Save"));
    button.show();
    QObject::connect(&button, &QPushButton::clicked, [&] { port.write(kCommand); });
    std::vector<double> samples;
    for (int i = 0; i < kSaves; ++i) {
        samples.push_back(clickToFarEnd(&button, line));
    }
    return samples;
}

// The append itself, as Save makes it once its bytes are out: one entry with its "before",
// written and synced.
std::vector<double> appends(const QString& path) {
    const TuningParameters tune{100, 95, 120, 100, 10, 50, true, false, false};
    std::vector<double> samples;
    for (int i = 0; i < kSaves; ++i) {
        const auto start = Clock::now();
        history::Append(path, {QDateTime::currentDateTimeUtc(), QStringLiteral("qtrv"),
                               QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"), 1,
                               history::Kind::Saved, tune, tune});
        samples.push_back(microsecondsSince(start));
    }
    return samples;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The history goes to a folder of the benchmark's own, on the same disk as the user's home.
    QTemporaryDir data(QDir::homePath() + QStringLiteral("/.bench_save-XXXXXX"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    const auto [window, bare] = sideBySide(
        3, [] { return windowSaves(true); }, bareSaves);
    std::vector<double> saidKept;
    std::vector<double> saidNone;
    const auto [kept, none] = sideBySide(
        3, [&] { return windowSaves(true, &saidKept); },
        [&] { return windowSaves(false, &saidNone); });
    const auto failed = std::count(window.begin(), window.end(), -1.0);
    const double windowMedian = percentile(window, 0.5);
    const double bareMedian = percentile(bare, 0.5);
    std::printf("click on Save -> %lld bytes readable at the far end, %zu saves\n",
                static_cast<long long>(kCommand.size()), window.size());
    std::printf("  window:            median %7.1f us   99th percentile %7.1f us\n", windowMedian,
                percentile(window, 0.99));
    std::printf("  bare Qt button:    median %7.1f us   99th percentile %7.1f us\n", bareMedian,
                percentile(bare, 0.99));
    std::printf("  ratio window / bare: %.2f (target at most 1.2)\n", windowMedian / bareMedian);
    std::printf("  the same bytes on the wire at 57600 baud: %.0f us\n",
                kCommand.size() * kWireCharacterMicroseconds);
    const double keptMedian = percentile(kept, 0.5);
    const double noneMedian = percentile(none, 0.5);
    std::printf("the tune history's append on each Save, %zu saves each\n", kept.size());
    std::printf("  history kept:      median %7.1f us   99th percentile %7.1f us\n", keptMedian,
                percentile(kept, 0.99));
    std::printf("  no history:        median %7.1f us   99th percentile %7.1f us\n", noneMedian,
                percentile(none, 0.99));
    std::printf("  added to the click: %.1f us (median; what the save replaces was synced "
                "before, its own entry is written once the click's reaction is over; target "
                "under 1000 us)\n",
                keptMedian - noneMedian);
    std::printf("click on Save -> \"Save was successful!\" said\n");
    std::printf("  history kept:      median %7.1f us   99th percentile %7.1f us (its entry "
                "synced first)\n",
                percentile(saidKept, 0.5), percentile(saidKept, 0.99));
    std::printf("  no history:        median %7.1f us   99th percentile %7.1f us\n",
                percentile(saidNone, 0.5), percentile(saidNone, 0.99));
    const std::vector<double> appended =
        appends(data.filePath(QStringLiteral("qtrv/appends.jsonl")));
    std::printf("  the append alone:  median %7.1f us   99th percentile %7.1f us (target well "
                "under 1000 us)\n",
                percentile(appended, 0.5), percentile(appended, 0.99));
    if (failed > 0) {
        std::printf("  %lld saves did not arrive whole\n", static_cast<long long>(failed));
    }
    return 0;
}
