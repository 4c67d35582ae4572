// qtrvctl write: settings files and assignments laid over the controller's settings, saved
// with the very command the window's Save builds.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "controller_session.h"
#include "messages.h"
#include "riding_checks.h"
#include "said.h"
#include "save_fields.h"
#include "settings_file.h"
#include "settings_source.h"
#include "tune_history.h"

#include <QCoreApplication>

namespace {

// Every operand read and checked before the port is opened: later operands win.
std::optional<tunes::SettingsPatch> readOperands(const QStringList& operands,
                                                 SettingsSources& sources) {
    tunes::SettingsPatch patch;
    if (!SettingsSources::StandardInputOnce(operands)) {
        return std::nullopt;
    }
    for (const QString& operand : operands) {
        const tunes::PatchResult read = SettingsSources::IsAssignment(operand)
                                            ? tunes::ParseAssignment(operand)
                                            : sources.read(operand);
        if (!read.patch) {
            //: %1 the file or the assignment, %2 what is wrong with it.
            console::say(QCoreApplication::translate("qtrvctl", "%1: %2; nothing was sent.")
                             .arg(SettingsSources::Name(operand), read.error));
            return std::nullopt;
        }
        patch.add(*read.patch);
    }
    return patch;
}

QString describeDifferences(const TuningParameters& sent, const TuningParameters& held) {
    QStringList parts;
    for (const QString& key : tunes::DifferingKeys(sent, held)) {
        const auto index = static_cast<int>(tunes::SettingsKeys().indexOf(key));
        //: One of the keys that differ after a save: %1 the key, %2 the value sent, %3 the value
        //: the controller holds.
        parts << QCoreApplication::translate("qtrvctl", "%1 (sent %2, QTRV holds %3)")
                     .arg(key, tunes::SettingText(sent, index), tunes::SettingText(held, index));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

int RunWrite(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(command_line::Command::Write, options));
    const auto parsed = command_line::ParseLinkCommand(parser, options, arguments, true);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) {
        return *status;
    }
    const auto timeout = std::get<std::chrono::milliseconds>(parsed);
    if (parser.positionalArguments().isEmpty()) {
        console::say(QCoreApplication::translate(
            "qtrvctl", "write needs settings: FILE, - or KEY=VALUE (see qtrvctl --help)."));
        return kBadInput;
    }
    SettingsSources sources(command_line::Port(parser, options));
    const auto patch = readOperands(parser.positionalArguments(), sources);
    if (!patch) {
        return kBadInput;
    }

    ControllerSession session(PortCatalogue::discover());
    if (const auto status = command_line::OpenSession(parser, options, session)) {
        return *status;
    }
    const ControllerSession::Answer answer = session.requestReport(timeout);
    if (answer.outcome != ControllerSession::Outcome::Report) {
        return session.Explain(answer, timeout);
    }
    // A setting the user did not give goes out as the controller holds it, or nothing goes out.
    if (const QStringList changes = tunes::DescribeSaveChanges(answer.report, patch->given);
        !changes.isEmpty()) {
        //: %1 the settings a save would change ("deceleration (QTRV reports 99999, Save would
        //: send 200)"), %2 the assignments that give them ("deceleration=200").
        console::say(QCoreApplication::translate(
                         "qtrvctl",
                         "Nothing was saved: a save would change settings you did not give: %1. "
                         "Give these keys explicitly, for example %2.")
                         .arg(changes.join(QStringLiteral(", ")),
                              tunes::SaveChangeAssignments(answer.report, patch->given)
                                  .join(QLatin1Char(' '))));
        return kNoReport;
    }
    tune_history::Record(session, history::Kind::Read, answer.settings);
    TuningParameters settings = answer.settings;
    patch->applyTo(settings);
    const auto save = MakeSave(SaveFieldsOf(settings));
    if (!save) {
        console::say(QCoreApplication::translate(
            "qtrvctl", "Save not sent: the settings do not make a save command."));
        return kBadInput;
    }
    if (!session.sendSave(save->command)) {
        //: %1 the port.
        console::say(
            QCoreApplication::translate("qtrvctl", "Save did not go out: port %1 did not take it.")
                .arg(session.portName()));
        return kLinkLost;
    }
    tune_history::Record(session, history::Kind::Saved, save->settings, answer.settings);
    if (parser.isSet(options.verify)) {
        const ControllerSession::Answer check = session.requestReport(timeout);
        if (check.outcome != ControllerSession::Outcome::Report) {
            return session.Explain(check, timeout, true);
        }
        tune_history::Record(session, history::Kind::ReadBack, check.settings);
        if (const QString differences = describeDifferences(save->settings, check.settings);
            !differences.isEmpty()) {
            //: %1 the keys that differ: "turning (sent 99, QTRV holds 120), ...".
            console::say(QCoreApplication::translate("qtrvctl", "Verify found a difference: %1.")
                             .arg(differences));
            return kVerifyFailed;
        }
    }
    session.close(); // what was written reaches the line first
    const std::string check = RidingCheckSentence(answer.settings, save->settings);
    const QString saved =
        Said(parser.isSet(options.verify) ? texts::kSaveSentVerified : texts::kSaveSent);
    //: Two sentences one after the other: %1 that the save went out, %2 what to check before
    //: riding.
    console::say(check.empty() ? saved
                               : QCoreApplication::translate("qtrvctl", "%1 %2")
                                     .arg(saved, QString::fromStdString(check)));
    return kDone;
}
