// qtrvctl diff: two tunes compared key by key. A source is a settings file, "-", a history
// reference or "controller", read now over the port. A change from A to B of the throttle's
// direction, or one that turns the e-brake cut off, is marked "(check before riding)".
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "riding_checks.h"
#include "settings_source.h"
#include "tune_settings.h"

#include <QCoreApplication>

namespace {

const QString kController = QStringLiteral("controller");

constexpr int kEqual = 0;
constexpr int kDiffer = 1;

bool needsRidingCheck(const tunes::SettingsPatch& a, const tunes::SettingsPatch& b, int index) {
    const auto at = static_cast<std::size_t>(index);
    const bool TuningParameters::*flag = kSettings[at].flag;
    return flag && a.given.test(at) && b.given.test(at) &&
           NeedsRidingCheck(index, a.values.*flag, b.values.*flag);
}

QString valueText(const tunes::SettingsPatch& patch, int index) {
    return patch.given.test(static_cast<std::size_t>(index))
               ? tunes::SettingText(patch.values, index)
               //: In qtrvctl diff's lines, in place of the value of a key a tune does not give.
               : QCoreApplication::translate("qtrvctl", "(not given)");
}

} // namespace

int RunDiff(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(command_line::Command::Diff, options));
    const auto parsed = command_line::ParseLinkCommand(parser, options, arguments, true);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) {
        return *status;
    }
    const auto timeout = std::get<std::chrono::milliseconds>(parsed);
    const QStringList sources = parser.positionalArguments();
    if (sources.size() != 2) {
        //: Keep FILE, -, @N, @before-last-save and controller as they are.
        console::say(QCoreApplication::translate("qtrvctl",
                                                 "diff compares two sources: FILE, -, @N, "
                                                 "@before-last-save or controller (see qtrvctl "
                                                 "--help)."));
        return kBadInput;
    }
    if (!SettingsSources::StandardInputOnce(sources)) {
        return kBadInput;
    }
    // Files and references are read before the port is opened.
    SettingsSources reader(command_line::Port(parser, options));
    std::array<std::optional<tunes::SettingsPatch>, 2> tunes;
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        const QString& source = sources[static_cast<qsizetype>(i)];
        if (source == kController) {
            continue;
        }
        const tunes::PatchResult read = reader.read(source);
        if (!read.patch) {
            //: %1 the file or history reference, %2 what is wrong with it.
            console::say(QCoreApplication::translate("qtrvctl", "%1: %2.")
                             .arg(SettingsSources::Name(source), read.error));
            return kBadInput;
        }
        tunes[i] = read.patch;
    }
    if (sources.contains(kController)) {
        const auto read = command_line::ReadController(parser, options, timeout);
        if (const auto* status = std::get_if<ExitStatus>(&read)) {
            return *status;
        }
        const auto held =
            tunes::SettingsPatch::whole(std::get<ControllerSession::Answer>(read).settings);
        for (auto& tune : tunes) {
            tune = tune ? tune : held;
        }
    }
    // Key by key in the files' order; a key only one source gives differs too.
    // After a line whose change from A to B is to be checked before riding: the throttle's
    // direction, or the e-brake cut turned off.
    //: Marks a line of qtrvctl diff: the change is to be checked before riding.
    const QString ridingCheckMark = QCoreApplication::translate("qtrvctl", "(check before riding)");
    QByteArray lines;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const QString a = valueText(*tunes[0], i);
        const QString b = valueText(*tunes[1], i);
        if (a != b) {
            const QString mark = needsRidingCheck(*tunes[0], *tunes[1], i)
                                     ? QStringLiteral("  ") + ridingCheckMark
                                     : QString();
            lines += QStringLiteral("%1 %2 %3%4\n")
                         .arg(tunes::SettingsKeys().at(i), a, b, mark)
                         .toUtf8();
        }
    }
    if (const ExitStatus printed = console::printData(lines); printed != kDone) {
        return printed;
    }
    return lines.isEmpty() ? kEqual : kDiffer;
}
