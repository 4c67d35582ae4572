// qtrvctl: the tuning utility's command-line companion. Reads, writes and lists without the
// window, with the window's own protocol and serial code.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "language.h"
#include "program_arguments.h"
#include "shown_text.h"
#include "stop_signals.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

// Takes --lang LANG (or --lang=LANG) from before the command and speaks that language, else the
// system's. How many arguments it took; nothing, once said why, when --lang has no language.
std::optional<qsizetype> speak(const QStringList& arguments) {
    const QString first = arguments.value(1);
    std::optional<QString> chosen;
    qsizetype taken = 0;
    if (first == QLatin1String("--lang")) {
        chosen = arguments.value(2);
        taken = arguments.size() > 2 ? 2 : 1;
    } else if (first.startsWith(QLatin1String("--lang="))) {
        chosen = first.mid(7);
        taken = 1;
    }
    bool found = true;
    language::Use(chosen.value_or(QString()), &found);
    if (!chosen || (found && !chosen->isEmpty())) {
        return taken;
    }
    const QString languages = language::Available().join(QStringLiteral(", "));
    if (chosen->isEmpty()) {
        //: %1 lists the languages: en, de, fr, ...
        console::say(
            QCoreApplication::translate("qtrvctl", "--lang takes a language: %1.").arg(languages));
        return std::nullopt;
    }
    //: %1 the language asked for, %2 lists those there are: en, de, fr, ...
    console::say(QCoreApplication::translate(
                     "qtrvctl", "There are no texts in \"%1\"; English is used (languages: %2).")
                     .arg(QString::fromStdString(QuoteText(chosen->toStdString())), languages));
    return taken;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qtrvctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QTRV_VERSION));
    // Ctrl-C or a service manager's end: what was written reaches the line, the port closes.
    const StopSignals stopSignals;
    // File names as given, even when their bytes are not UTF-8.
    const QStringList arguments = ProgramArguments(argc, argv);
    const std::optional<qsizetype> taken = speak(arguments);
    if (!taken) {
        return kBadInput;
    }
    const QString command = arguments.value(1 + *taken);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        return console::printData(command_line::Usage().toUtf8());
    }
    if (command == QLatin1String("--version")) {
        return console::printData(QByteArrayLiteral("qtrvctl " QTRV_VERSION "\n"));
    }
    const QStringList rest = QStringList{arguments.value(0)} + arguments.mid(2 + *taken);
    if (const auto named = command_line::CommandNamed(command)) {
        switch (*named) {
        case command_line::Command::Ports:
            return RunPorts(rest);
        case command_line::Command::Read:
            return RunRead(rest);
        case command_line::Command::Write:
            return RunWrite(rest);
        case command_line::Command::History:
            return RunHistory(rest);
        case command_line::Command::Diff:
            return RunDiff(rest);
        }
    }
    console::say(
        command.isEmpty()
            ? QCoreApplication::translate("qtrvctl", "A command is needed: ports, read, write, "
                                                     "history or diff (see qtrvctl --help).")
            : QCoreApplication::translate("qtrvctl", "Unknown command \"%1\": use ports, read, "
                                                     "write, history or diff (see qtrvctl --help).")
                  .arg(QString::fromStdString(QuoteText(command.toStdString()))));
    return kBadInput;
}
