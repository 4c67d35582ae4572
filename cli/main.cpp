// qtrvctl: the tuning utility's command-line companion. Reads, writes and lists without the
// window, with the window's own protocol and serial code.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "exit_status.h"
#include "program_arguments.h"
#include "shown_text.h"
#include "stop_signals.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qtrvctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QTRV_VERSION));
    // Ctrl-C or a service manager's end: what was written reaches the line, the port closes.
    const StopSignals stopSignals;
    // File names as given, even when their bytes are not UTF-8.
    const QStringList arguments = ProgramArguments(argc, argv);
    const QString command = arguments.value(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        return console::printData(command_line::Usage().toUtf8());
    }
    if (command == QLatin1String("--version")) {
        return console::printData(QByteArrayLiteral("qtrvctl " QTRV_VERSION "\n"));
    }
    const QStringList rest = QStringList{arguments.value(0)} + arguments.mid(2);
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
    console::say(command.isEmpty()
                     ? QStringLiteral("A command is needed: ports, read, write, history or diff "
                                      "(see qtrvctl --help).")
                     : QStringLiteral("Unknown command \"%1\": use ports, read, write, history or "
                                      "diff (see qtrvctl --help).")
                           .arg(QString::fromStdString(QuoteText(command.toStdString()))));
    return kBadInput;
}
