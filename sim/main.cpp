// qtrv-sim: a simulated QTRV controller on a pseudo-terminal, published as a virtual port in
// the runtime folder "qtrv", where the tuning utility finds it.
#include "program_arguments.h"
#include "sim_options.h"
#include "simulated_controller.h"
#include "stop_signals.h"
#include "wire_log.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qtrv-sim"));
    QCommandLineParser parser;
    // A usage error exits with status 2, the usage beside it; help and version go to standard
    // output.
    const SimCommandLine read = ReadSimCommandLine(parser, ProgramArguments(argc, argv));
    switch (read.outcome) {
    case SimCommandLine::Outcome::Fault:
        if (read.usage) {
            std::fprintf(stderr, "qtrv-sim: %s\n\n%s", qPrintable(read.fault),
                         qPrintable(parser.helpText()));
        } else {
            std::fprintf(stderr, "qtrv-sim: %s\n", qPrintable(read.fault));
        }
        return 2;
    case SimCommandLine::Outcome::Help:
        parser.showHelp(0);
    case SimCommandLine::Outcome::Version:
        std::printf("qtrv-sim %s\n", QTRV_VERSION);
        return 0;
    case SimCommandLine::Outcome::Run:
        break;
    }
    const SimulatedController::Options& options = read.options;

    // Ctrl-C and kill end the event loop, so the virtual port is removed on the way out.
    const StopSignals stopSignals;

    WireLog wireLog;
    if (QString error; read.logFile && !wireLog.open(*read.logFile, &error)) {
        std::fprintf(stderr, "qtrv-sim: cannot open the wire log %s: %s\n",
                     qPrintable(*read.logFile), qPrintable(error));
        return 2;
    }
    QTextStream log(stdout);
    QObject::connect(&wireLog, &WireLog::stopped, [&log](const QString& reason) {
        log << "qtrv-sim: wire log stopped: " << reason << Qt::endl;
    });
    SimulatedController controller(options, log);
    if (wireLog.isWriting()) {
        controller.setWireLog(&wireLog);
    }
    QObject::connect(&controller, &SimulatedController::finished, &app, &QCoreApplication::quit);
    QString error;
    if (!controller.start(&error)) {
        std::fprintf(stderr, "qtrv-sim: %s\n", qPrintable(error));
        return 1;
    }
    return QCoreApplication::exec();
}
