// qtrvctl's command line: the input split at NULs into arguments, taken in as the program takes
// its own (bytes that are not UTF-8 kept), then read by the commands' own reading: the command,
// its options, --timeout, -n, --port resolved, and each operand as write and diff take it:
// KEY=VALUE, a history reference resolved in a small history, or a file's name as messages show
// it. Nothing is opened, sent or read from the disk.
#include "command_line.h"
#include "fuzz_support.h"
#include "history_recorder.h"
#include "port_resolver.h"
#include "program_arguments.h"
#include "settings_file.h"
#include "settings_source.h"

#include <QCommandLineParser>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using fuzz::require;

namespace {

const QString kDevice = QStringLiteral("/dev/ttyUSB0");

const history::Contents& smallHistory() {
    static const history::Contents contents = [] {
        history::Contents made;
        TuningParameters tune = kDefaultTune;
        for (int i = 0; i < 3; ++i) {
            history::Entry entry;
            entry.time = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000 + i, Qt::UTC);
            entry.program = QStringLiteral("qtrvctl");
            entry.device = kDevice;
            entry.kind = i == 1 ? history::Kind::Saved : history::Kind::Read;
            entry.before = i == 1 ? std::optional(tune) : std::nullopt;
            tune.Accel += 1;
            entry.settings = tune;
            made.entries.append(entry);
        }
        return made;
    }();
    return contents;
}

void checkOperand(const QString& operand) {
    if (SettingsSources::IsAssignment(operand)) {
        const tunes::PatchResult read = tunes::ParseAssignment(operand);
        require(read.patch.has_value() == read.error.isEmpty(), "an assignment refused says why");
        require(!read.patch || read.patch->given.count() == 1, "an assignment gives one setting");
    } else if (history::IsReference(operand)) {
        const history::Resolved resolved = history::Resolve(operand, kDevice, smallHistory());
        require(resolved.settings.has_value() == resolved.error.isEmpty(),
                "a reference not resolved says why");
    }
    require(operand.isEmpty() || !SettingsSources::Name(operand).isEmpty(),
            "an operand has a name in messages");
}

void checkCommand(const QStringList& arguments) {
    const auto command = command_line::CommandNamed(arguments.value(1));
    if (!command) {
        return;
    }
    const QStringList rest = QStringList{arguments.value(0)} + arguments.mid(2);
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(*command, options));
    const bool takesOperands =
        *command == command_line::Command::Write || *command == command_line::Command::Diff;
    if (*command == command_line::Command::Ports || *command == command_line::Command::History) {
        if (command_line::Parse(parser, options, rest, false)) {
            return;
        }
        const auto count = command_line::Count(parser, options);
        require(!count || *count == -1 || *count >= 1, "-n is a number of entries above 0");
        require(parser.positionalArguments().isEmpty(), "no operands are taken");
        return;
    }
    const auto parsed = command_line::ParseLinkCommand(parser, options, rest, takesOperands);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) {
        require(*status == kBadInput || *status == kDone || *status == kOutputLost,
                "a command line refused is bad usage");
        return;
    }
    const auto timeout = std::get<std::chrono::milliseconds>(parsed);
    require(timeout.count() >= 1 && timeout.count() <= 3600 * 1000, "a timeout is within an hour");
    if (const auto port = command_line::Port(parser, options)) {
        const PortTarget target = ResolvePort(PortCatalogue(), *port);
        require(!target.device || target.valid, "only a port text names a device");
    }
    const QStringList operands = parser.positionalArguments();
    require(takesOperands || operands.isEmpty(), "no operands are taken");
    SettingsSources::StandardInputOnce(operands);
    for (const QString& operand : operands) {
        checkOperand(operand);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CommandLine line({reinterpret_cast<const char*>(data), size}, "qtrvctl");
    const QStringList arguments = ProgramArguments(line.argc(), line.argv());
    require(arguments.size() == line.argc(), "every argument is taken");
    checkCommand(arguments);
    return 0;
}
