// qtrv-sim's options read, checked and turned into the simulated controller's options.
#include "sim_options.h"

#include "program_arguments.h"
#include "shown_text.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <string>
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

SimCommandLine refuse(const QString& fault, bool usage = false) {
    SimCommandLine read;
    read.fault = fault;
    read.usage = usage;
    return read;
}

} // namespace

SimCommandLine ReadSimCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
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
    // A mistyped option is a usage error with the usage beside it.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        return refuse(CommandLineFault(parser), true);
    }
    SimCommandLine read;
    if (parser.isSet(QStringLiteral("help"))) {
        read.outcome = SimCommandLine::Outcome::Help;
        return read;
    }
    if (parser.isSet(version)) {
        read.outcome = SimCommandLine::Outcome::Version;
        return read;
    }

    static const QMap<QString, SimulatedController::Fault> faults{
        {QStringLiteral("none"), SimulatedController::Fault::None},
        {QStringLiteral("silent"), SimulatedController::Fault::Silent},
        {QStringLiteral("short"), SimulatedController::Fault::Short},
        {QStringLiteral("garbage"), SimulatedController::Fault::Garbage},
        {QStringLiteral("slow"), SimulatedController::Fault::Slow},
        {QStringLiteral("hangup"), SimulatedController::Fault::Hangup},
        {QStringLiteral("flood"), SimulatedController::Fault::Flood}};
    // A name whose bytes are not UTF-8 keeps them: the log opens by them, --name refuses them.
    read.options.name = parser.value(name);
    if (!isPlainName(read.options.name)) {
        return refuse(QStringLiteral("--name takes a plain name of 1 to 64 printable characters "
                                     "in UTF-8, without '/' and other than . and .."));
    }
    if (!faults.contains(parser.value(fault))) {
        return refuse(
            QStringLiteral("unknown fault %1")
                .arg(QString::fromStdString(QuoteText(parser.value(fault).toStdString()))));
    }
    read.options.fault = faults.value(parser.value(fault));
    if (!readSettings(parser.value(settings), read.options.settings)) {
        return refuse(QStringLiteral("settings must be nine values, six numbers and three "
                                     "switches"));
    }
    constexpr int kDaySeconds = 24 * 60 * 60;
    const auto hangupSeconds = wholeNumber(parser.value(hangupAfter), 0, kDaySeconds);
    if (!hangupSeconds) {
        return refuse(
            QStringLiteral("--hangup-after takes whole seconds from 0 to %1").arg(kDaySeconds));
    }
    read.options.hangupAfterMs = *hangupSeconds * 1000;
    constexpr int kLongestPieceDelay = 60 * 1000;
    const auto pieceDelayMs = wholeNumber(parser.value(pieceDelay), 0, kLongestPieceDelay);
    if (!pieceDelayMs) {
        return refuse(QStringLiteral("--piece-delay takes whole milliseconds from 0 to %1")
                          .arg(kLongestPieceDelay));
    }
    read.options.pieceDelayMs = *pieceDelayMs;
    if (parser.isSet(logFile)) {
        read.logFile = parser.value(logFile);
    }
    read.outcome = SimCommandLine::Outcome::Run;
    return read;
}
