#include "command_line.h"

#include "console.h"
#include "controller_session.h"
#include "language.h"
#include "numbers.h"
#include "shown_text.h"
#include "tune_history.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace command_line {

namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{2000};
constexpr double kLongestTimeoutSeconds = 3600;

} // namespace

QString Usage() {
    // The help in paragraphs, each a text of its own: a change to one leaves the others'
    // translations standing.
    //: The synopsis of qtrvctl --help. Keep the command names, the options and the signs
    //: ([ ] ( | ) ...) as they are; FILE, P, SECONDS, N and D may be translated when the list of
    //: options translates them alike.
    const QString synopsis = QCoreApplication::translate(
        "qtrvctl", "Usage:\n"
                   "    qtrvctl ports [--json]\n"
                   "    qtrvctl read  [--port P] [--timeout SECONDS] [--json]\n"
                   "    qtrvctl write [--port P] [--timeout SECONDS] [--verify] (FILE | - | @N | "
                   "KEY=VALUE)...\n"
                   "    qtrvctl history [--device D] [-n N] [--json]\n"
                   "    qtrvctl diff  [--port P] [--timeout SECONDS] A B\n");
    const QString about = QCoreApplication::translate(
        "qtrvctl", "Reads and writes the settings of a QTRV controller on a serial line.\n");
    //: The commands and options of qtrvctl --help, one a line with its explanation from the
    //: 21st column on. Keep the command names and the options as they are.
    const QString commands = QCoreApplication::translate(
        "qtrvctl",
        "  ports             list the serial ports by number, with device and state\n"
        "  read              print the controller's nine settings\n"
        "  write             lay settings files (- for standard input), history entries and\n"
        "                    KEY=VALUE assignments over the controller's settings and save them\n"
        "  history           list the tune history, newest first: every tune read, saved or\n"
        "                    read back, with its reference @N (@1 the device's newest)\n"
        "  diff A B          compare two tunes key by key; A and B are each a FILE, -, @N,\n"
        "                    @before-last-save or controller (read now); exit status 0 equal,\n"
        "                    1 different, 2 bad input; a change from A to B of tps_reverse,\n"
        "                    or of ebrake_cut_off to true (cut off), is marked (check before\n"
        "                    riding)\n"
        "  --port P          a port number, COMn or a device path (default: the lowest port\n"
        "                    that can be opened)\n"
        "  --timeout SECONDS how long to wait for the controller's report (default 2)\n"
        "  --json            print JSON: a settings file for read, an array for ports and\n"
        "                    history\n"
        "  --verify          read the settings back after writing and compare them\n"
        "  --log FILE        (read, write, diff) append every byte on the serial line to FILE\n"
        "  --no-history      (read, write, diff) record nothing in the tune history\n"
        "  --device D        (history) only this device: as listed, or a port as for --port\n"
        "  -n N              (history) the N newest entries only\n"
        "  --version         print the version\n");
    //: In qtrvctl --help, after --version. %1 lists the languages: en, de, fr, ...
    const QString lang = QCoreApplication::translate(
        "qtrvctl", "  --lang LANG       (before the command) the language of the messages and the\n"
                   "                    help: %1\n"
                   "                    (default: the system's language)\n");
    //: In qtrvctl --help. Keep the keys, true, false, @N, @before-last-save, write --verify
    //: and the paths as they are.
    const QString keys = QCoreApplication::translate(
        "qtrvctl",
        "Keys: acceleration, deceleration, turning (0 to 200), max_output, min_output,\n"
        "lfb_threshold (0 to 100), tps_reverse, ebrake_cut_off, calibrate_g (true or false).\n"
        "@N is the N-th newest history entry of the port's device; @before-last-save is what\n"
        "it held before its newest save, so write --verify @before-last-save undoes a save.\n"
        "The history is $XDG_DATA_HOME/qtrv/history.jsonl (~/.local/share/qtrv/history.jsonl).\n");
    const QString status = QCoreApplication::translate(
        "qtrvctl",
        "Exit status: 0 done, 2 bad usage or input, 3 port cannot be opened, 4 no report\n"
        "(or one a write would change unasked), 5 verify found a difference, 6 link lost,\n"
        "7 the output could not be written. See qtrvctl(1).\n");
    const QString gap = QStringLiteral("\n");
    return synopsis + gap + about + gap + commands +
           lang.arg(language::Available().join(QStringLiteral(", "))) + gap + keys + status;
}

std::optional<Command> CommandNamed(const QString& word) {
    static const std::array<std::pair<QLatin1String, Command>, 5> kNames{{
        {QLatin1String("ports"), Command::Ports},
        {QLatin1String("read"), Command::Read},
        {QLatin1String("write"), Command::Write},
        {QLatin1String("history"), Command::History},
        {QLatin1String("diff"), Command::Diff},
    }};
    for (const auto& [name, command] : kNames) {
        if (word == name) {
            return command;
        }
    }
    return std::nullopt;
}

QList<QCommandLineOption> CommandOptions(Command command, const Options& options) {
    switch (command) {
    case Command::Ports:
        return {options.json};
    case Command::Read:
        return {options.json, options.port, options.timeout, options.log, options.noHistory};
    case Command::Write:
        return {options.port, options.timeout, options.verify, options.log, options.noHistory};
    case Command::History:
        return {options.json, options.device, options.count};
    case Command::Diff:
        break;
    }
    return {options.port, options.timeout, options.log, options.noHistory};
}

std::optional<ExitStatus> Parse(QCommandLineParser& parser, const Options& options,
                                const QStringList& arguments, bool takesOperands) {
    parser.addOption(options.help);
    if (!parser.parse(arguments)) {
        //: %1 says what was wrong with the command line ("Unknown option 'x'.").
        console::say(
            QCoreApplication::translate("qtrvctl", "%1 See qtrvctl --help.")
                .arg(QString::fromStdString(QuoteText(parser.errorText().toStdString(), 120))));
        return kBadInput;
    }
    // An option with a value given twice is a slip, not a choice of the last.
    for (const QCommandLineOption* once : {&options.port, &options.timeout, &options.log}) {
        const QString name = once->names().constFirst();
        if (parser.optionNames().count(name) > 1) {
            //: %1 an option's name: port, timeout or log.
            console::say(
                QCoreApplication::translate("qtrvctl", "--%1 is given twice; give it once.")
                    .arg(name));
            return kBadInput;
        }
    }
    if (parser.isSet(options.help)) {
        return console::printData(Usage().toUtf8());
    }
    if (!takesOperands && !parser.positionalArguments().isEmpty()) {
        console::say(QCoreApplication::translate("qtrvctl",
                                                 "Unexpected argument \"%1\" (see qtrvctl --help).")
                         .arg(QString::fromStdString(
                             QuoteText(parser.positionalArguments().first().toStdString()))));
        return kBadInput;
    }
    return std::nullopt;
}

std::optional<QString> Port(const QCommandLineParser& parser, const Options& options) {
    if (!parser.isSet(options.port)) {
        return std::nullopt;
    }
    return parser.value(options.port);
}

std::optional<std::chrono::milliseconds> Timeout(const QCommandLineParser& parser,
                                                 const Options& options) {
    if (!parser.isSet(options.timeout)) {
        return kDefaultTimeout;
    }
    const auto seconds = ReadNumber(parser.value(options.timeout).toStdString());
    if (!seconds || *seconds <= 0 || *seconds > kLongestTimeoutSeconds) {
        console::say(QCoreApplication::translate(
                         "qtrvctl", "--timeout takes seconds: a number above 0, at most %1.")
                         .arg(QString::number(kLongestTimeoutSeconds)));
        return std::nullopt;
    }
    return std::chrono::milliseconds(qMax<qint64>(1, qRound64(*seconds * 1000)));
}

std::optional<qsizetype> Count(const QCommandLineParser& parser, const Options& options) {
    if (!parser.isSet(options.count)) {
        return -1;
    }
    bool ok = false;
    const qsizetype count = parser.value(options.count).toInt(&ok);
    if (!ok || count < 1) {
        console::say(
            QCoreApplication::translate("qtrvctl", "-n takes a whole number of entries above 0."));
        return std::nullopt;
    }
    return count;
}

std::variant<std::chrono::milliseconds, ExitStatus> ParseLinkCommand(QCommandLineParser& parser,
                                                                     const Options& options,
                                                                     const QStringList& arguments,
                                                                     bool takesOperands) {
    if (const auto status = Parse(parser, options, arguments, takesOperands)) {
        return *status;
    }
    tune_history::Keep(parser, options);
    if (const auto timeout = Timeout(parser, options)) {
        return *timeout;
    }
    return kBadInput;
}

std::optional<ExitStatus> OpenSession(const QCommandLineParser& parser, const Options& options,
                                      ControllerSession& session) {
    if (parser.isSet(options.log) && !session.logTo(parser.value(options.log))) {
        return kBadInput;
    }
    if (const ExitStatus opened = session.open(Port(parser, options)); opened != kDone) {
        return opened;
    }
    return std::nullopt;
}

std::variant<ControllerSession::Answer, ExitStatus>
ReadController(const QCommandLineParser& parser, const Options& options,
               std::chrono::milliseconds timeout) {
    ControllerSession session(PortCatalogue::discover());
    if (const auto status = OpenSession(parser, options, session)) {
        return *status;
    }
    const ControllerSession::Answer answer = session.requestReport(timeout);
    session.close();
    if (answer.outcome != ControllerSession::Outcome::Report) {
        return session.Explain(answer, timeout);
    }
    tune_history::Record(session, history::Kind::Read, answer.settings);
    return answer;
}

} // namespace command_line
