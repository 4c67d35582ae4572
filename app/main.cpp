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
#include "spoken_language.h"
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
        const WordsBeforeWindow words(commandLine.language);
        //: %1 the file given with --log, %2 why it cannot be opened.
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate("qtrv", "qtrv: cannot open the wire log %1: %2")
                           .arg(commandLine.logFile, error)));
        return 2;
    }
#ifndef _WIN32
    // Qt would abort without a display; one plain line says what is missing instead.
    const DisplaySetting display =
        DisplaySetting::ofThisProcess(commandLine.platform, commandLine.display);
    if (const auto problem = DisplayProblem(display)) {
        // Worded again once the catalogue is in place, in the user's language.
        const WordsBeforeWindow words(commandLine.language);
        std::fprintf(stderr, "qtrv: %s\n", qPrintable(DisplayProblem(display).value_or(*problem)));
        return 1;
    }
#endif
    StartupWarmup warmup; // fontconfig loads while the application connects to the display
    QApplication app(argc, argv);
    // Every text from here on is said in the language chosen, the ports' included.
    SpeakLanguage(commandLine.language);
    // The serial devices are listed while fontconfig loads too: no font is needed for that.
    PortCatalogue catalogue = PortCatalogue::discover();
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
