#include "after_show.h"
#ifdef _WIN32
#include "bundled_fonts.h"
#endif
#include "command_line.h"
#ifndef _WIN32
#include "display_check.h"
#include "own_title_bar.h"
#endif
#include "qtrv.h"
#include "startup_warmup.h"
#include "stop_signals.h"
#include "window_scheme.h"
#include "wire_log.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitNow) {
        return commandLine.exitStatus;
    }
    WireLog wireLog; // outlives the window, which logs the close of its port
    if (QString error;
        !commandLine.logFile.isEmpty() && !wireLog.open(commandLine.logFile, &error)) {
        std::fprintf(stderr, "qtrv: cannot open the wire log %s: %s\n",
                     qPrintable(commandLine.logFile), qPrintable(error));
        return 2;
    }
#ifndef _WIN32
    // Qt would abort without a display; one plain line says what is missing instead.
    if (const auto problem = DisplayProblem(
            DisplaySetting::ofThisProcess(commandLine.platform, commandLine.display))) {
        std::fprintf(stderr, "qtrv: %s\n", qPrintable(*problem));
        return 1;
    }
#endif
    StartupWarmup warmup; // fontconfig loads while the application connects to the display
    // The serial devices are listed meanwhile too: no font is needed for that.
    PortCatalogue catalogue = PortCatalogue::discover();
    QApplication app(argc, argv);
    const StopSignals stopSignals; // ended by the system: leave as Exit does, link closed
    QApplication::setApplicationName(QStringLiteral("qtrv"));
    QApplication::setDesktopFileName(QStringLiteral("example.qtrv.TuningUtility"));
    warmup.finish();
#ifdef Q_OS_WIN
    AddBundledFonts();
#else
    UseOwnTitleBar();
#endif
    // The desktop is asked for its colours now; its answer is awaited, briefly, before the show.
    WindowScheme scheme(commandLine.theme);
    QTRV window(std::move(catalogue));
    window.tuneHistory().setKept(!commandLine.noHistory);
    if (wireLog.isWriting()) {
        window.useWireLog(&wireLog);
    }
    scheme.settle();
    window.show();
    FinishAfterShow(window); // the icon and the watch on the serial devices
    return QApplication::exec();
}
