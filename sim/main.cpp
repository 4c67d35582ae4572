// qtrv-sim: a simulated QTRV controller on a pseudo-terminal, published as a virtual port in
// the runtime folder "qtrv", where the tuning utility finds it.
#include "controller_messages.h"
#include "program_arguments.h"
#include "shown_text.h"
#include "simulated_controller.h"
#include "stop_signals.h"
#include "tune_settings.h"
#include "wire_log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

bool readSettings(const QString& text, TuningParameters& settings) {
    std::vector<std::string> parts;
    for (const QString& part : text.split(QLatin1Char(','))) {
        parts.push_back(part.toStdString());
    }
    return ReadSettings(parts, settings);
}

// A virtual port's name is a plain file name in the runtime folder, never a path out of it.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name.size() <= 64 && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QLatin1Char('/')) &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
}

// A whole number from `low` to `high`, written in digits only.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch()) {
        return std::nullopt;
    }
    const int value = text.toInt();
    return value >= low && value <= high ? std::optional(value) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qtrv-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated QTRV controller. It prints the virtual port it publishes; the tuning "
        "utility lists it among its ports."));
    parser.addHelpOption();
    const QCommandLineOption name({QStringLiteral("n"), QStringLiteral("name")},
                                  QStringLiteral("Name of the virtual port (default sim)."),
                                  QStringLiteral("name"), QStringLiteral("sim"));
    const QString defaultSettings = QString::fromStdString(SettingsList(kDefaultTune));
    const QCommandLineOption settings(
        {QStringLiteral("s"), QStringLiteral("settings")},
        QStringLiteral("Starting settings: accel,decel,turn,max,min,lfb,tps,ebrake,calibrate "
                       "(default %1).")
            .arg(defaultSettings),
        QStringLiteral("list"), defaultSettings);
    const QCommandLineOption fault(
        {QStringLiteral("f"), QStringLiteral("fault")},
        QStringLiteral("Misbehave: none, silent, short, garbage, slow, hangup or flood."),
        QStringLiteral("fault"), QStringLiteral("none"));
    const QCommandLineOption hangupAfter(QStringLiteral("hangup-after"),
                                         QStringLiteral("Seconds before hanging up (default 5)."),
                                         QStringLiteral("seconds"), QStringLiteral("5"));
    const QCommandLineOption pieceDelay(
        QStringLiteral("piece-delay"),
        QStringLiteral("Milliseconds between the pieces of a slow report (default 100)."),
        QStringLiteral("ms"), QStringLiteral("100"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption logFile(QStringLiteral("log"),
                                     QStringLiteral("Append every byte on the line to FILE."),
                                     QStringLiteral("file"));
    parser.addOptions({name, settings, fault, hangupAfter, pieceDelay, version, logFile});
    // A mistyped option is a usage error (status 2) with the usage beside it; help and version
    // go to standard output.
    // A name whose bytes are not UTF-8 keeps them: the log opens by them, --name refuses them.
    if (!parser.parse(ProgramArguments(argc, argv)) || !parser.positionalArguments().isEmpty()) {
        const QString error = CommandLineFault(parser);
        std::fprintf(stderr, "qtrv-sim: %s\n\n%s", qPrintable(error),
                     qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        std::printf("qtrv-sim %s\n", QTRV_VERSION);
        return 0;
    }

    static const QMap<QString, SimulatedController::Fault> faults{
        {QStringLiteral("none"), SimulatedController::Fault::None},
        {QStringLiteral("silent"), SimulatedController::Fault::Silent},
        {QStringLiteral("short"), SimulatedController::Fault::Short},
        {QStringLiteral("garbage"), SimulatedController::Fault::Garbage},
        {QStringLiteral("slow"), SimulatedController::Fault::Slow},
        {QStringLiteral("hangup"), SimulatedController::Fault::Hangup},
        {QStringLiteral("flood"), SimulatedController::Fault::Flood}};
    SimulatedController::Options options;
    options.name = parser.value(name);
    if (!isPlainName(options.name)) {
        std::fprintf(stderr, "qtrv-sim: --name takes a plain name of 1 to 64 printable characters "
                             "in UTF-8, without '/' and other than . and ..\n");
        return 2;
    }
    if (!faults.contains(parser.value(fault))) {
        std::fprintf(stderr, "qtrv-sim: unknown fault %s\n",
                     QuoteText(parser.value(fault).toStdString()).c_str());
        return 2;
    }
    options.fault = faults.value(parser.value(fault));
    if (!readSettings(parser.value(settings), options.settings)) {
        std::fprintf(stderr, "qtrv-sim: settings must be nine values, six numbers and three "
                             "switches\n");
        return 2;
    }
    constexpr int kDaySeconds = 24 * 60 * 60;
    const auto hangupSeconds = wholeNumber(parser.value(hangupAfter), 0, kDaySeconds);
    if (!hangupSeconds) {
        std::fprintf(stderr, "qtrv-sim: --hangup-after takes whole seconds from 0 to %d\n",
                     kDaySeconds);
        return 2;
    }
    options.hangupAfterMs = *hangupSeconds * 1000;
    constexpr int kLongestPieceDelay = 60 * 1000;
    const auto pieceDelayMs = wholeNumber(parser.value(pieceDelay), 0, kLongestPieceDelay);
    if (!pieceDelayMs) {
        std::fprintf(stderr, "qtrv-sim: --piece-delay takes whole milliseconds from 0 to %d\n",
                     kLongestPieceDelay);
        return 2;
    }
    options.pieceDelayMs = *pieceDelayMs;

    // Ctrl-C and kill end the event loop, so the virtual port is removed on the way out.
    const StopSignals stopSignals;

    WireLog wireLog;
    if (QString error; parser.isSet(logFile) && !wireLog.open(parser.value(logFile), &error)) {
        std::fprintf(stderr, "qtrv-sim: cannot open the wire log %s: %s\n",
                     qPrintable(parser.value(logFile)), qPrintable(error));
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
