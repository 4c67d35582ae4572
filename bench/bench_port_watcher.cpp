// How soon a virtual port published while the window runs is in the port box, and how soon it
// leaves once its link is removed: from the link's creation (or removal) to the box's list
// showing it, over many publications. The window runs offscreen on a private runtime folder.
#include "bench_stats.h"
#include "pty_pair.h"
#include "qtrv.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kPublications = 50;

// Runs the event loop, sleeping while there is nothing to do, until `done`; false after 5 s.
template <typename Condition> bool runUntil(Condition done) {
    const QDeadlineTimer deadline(5000);
    QTimer wakeUp; // so that a wait never outlasts the deadline
    wakeUp.start(100);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void print(const char* what, const std::vector<double>& ms) {
    std::printf("  %-28s median %6.1f ms, 90th percentile %6.1f ms, max %6.1f ms\n", what,
                percentile(ms, 0.5), percentile(ms, 0.9), percentile(ms, 1.0));
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = PortCatalogue::virtualPortFolder();
    QDir().mkpath(folder);
    QTRV window(PortCatalogue::discover());
    window.show();
    window.watchPorts();
    const int port = static_cast<int>(window.MSComm1->catalogue().devices().size()) + 1;
    if (port > 16) {
        std::fprintf(stderr, "this machine's own serial devices take every port number\n");
        return 1;
    }
    const QString number = QString::number(port);
    PtyPair pty;
    const QString link = folder + QStringLiteral("/bench");
    std::vector<double> appear, leave;
    for (int i = 0; i < kPublications; ++i) {
        auto started = std::chrono::steady_clock::now();
        QFile::link(pty.slavePath(), link);
        if (!runUntil([&] { return window.pCPort->findText(number) >= 0; })) {
            std::fprintf(stderr, "the port was not listed within 5 s\n");
            return 1;
        }
        appear.push_back(microsecondsSince(started) / 1000.0);
        started = std::chrono::steady_clock::now();
        QFile::remove(link);
        if (!runUntil([&] { return window.pCPort->findText(number) < 0; })) {
            std::fprintf(stderr, "the port stayed listed for 5 s\n");
            return 1;
        }
        leave.push_back(microsecondsSince(started) / 1000.0);
    }
    std::printf("virtual port published -> its number in the port box, %d publications "
                "(target at most 200 ms, no polling)\n",
                kPublications);
    print("link made -> listed:", appear);
    print("link removed -> unlisted:", leave);
    return 0;
}
