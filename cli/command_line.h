#pragma once

#include "controller_messages.h"
#include "controller_session.h"
#include "exit_status.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class ControllerSession;

#include <chrono>
#include <optional>
#include <variant>

// What every command of qtrvctl shares in reading its command line.
namespace command_line {

// The synopsis that --help prints.
QString Usage();

// The options a command may take. Each command adds those it knows; any other is bad usage.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption json{QStringLiteral("json")};
    QCommandLineOption port{QStringLiteral("port"), {}, QStringLiteral("P")};
    QCommandLineOption timeout{QStringLiteral("timeout"), {}, QStringLiteral("SECONDS")};
    QCommandLineOption verify{QStringLiteral("verify")};
    QCommandLineOption log{QStringLiteral("log"), {}, QStringLiteral("FILE")};
    QCommandLineOption noHistory{QStringLiteral("no-history")};
    QCommandLineOption device{QStringLiteral("device"), {}, QStringLiteral("D")};
    QCommandLineOption count{QStringLiteral("n"), {}, QStringLiteral("N")};
};

// The commands, named by qtrvctl's first argument.
enum class Command { Ports, Read, Write, History, Diff };
// The command `word` names, if any.
std::optional<Command> CommandNamed(const QString& word);
// The options `command` takes.
QList<QCommandLineOption> CommandOptions(Command command, const Options& options);

// Parses `arguments` (the program name first, then the command's own arguments). Returns
// nothing when the command may go on; else the status to exit with, once the help is printed or
// the fault said.
std::optional<ExitStatus> Parse(QCommandLineParser& parser, const Options& options,
                                const QStringList& arguments, bool takesOperands);

// The --port option's text, if given.
std::optional<QString> Port(const QCommandLineParser& parser, const Options& options);
// The --timeout option, 2 seconds when not given; nothing (after saying why) when it is not a
// number of seconds above 0 and at most an hour.
std::optional<std::chrono::milliseconds> Timeout(const QCommandLineParser& parser,
                                                 const Options& options);

// The -n option: how many entries, -1 when not given; nothing (after saying why) when it is not a
// whole number above 0.
std::optional<qsizetype> Count(const QCommandLineParser& parser, const Options& options);

// Parses a command that talks to the controller (read, write, diff) as Parse does, then takes
// --no-history and --timeout. The timeout, or the status to exit with once the fault is said.
std::variant<std::chrono::milliseconds, ExitStatus> ParseLinkCommand(QCommandLineParser& parser,
                                                                     const Options& options,
                                                                     const QStringList& arguments,
                                                                     bool takesOperands);

// Starts `session` as the options ask: the wire log of --log, then the port of --port (or the
// lowest that can be opened). Nothing when the session is open; else the status to exit with,
// once the fault is said.
std::optional<ExitStatus> OpenSession(const QCommandLineParser& parser, const Options& options,
                                      ControllerSession& session);

// Opens a session as OpenSession does, reads one report and closes the port; the report is
// recorded in the tune history. The controller's answer, or the status to exit with once the
// fault is said.
std::variant<ControllerSession::Answer, ExitStatus>
ReadController(const QCommandLineParser& parser, const Options& options,
               std::chrono::milliseconds timeout);

} // namespace command_line
