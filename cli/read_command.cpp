// qtrvctl read: the controller's nine settings, as "key value" lines or as a settings file.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "settings_file.h"

#include <QCoreApplication>

int RunRead(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions(command_line::CommandOptions(command_line::Command::Read, options));
    const auto parsed = command_line::ParseLinkCommand(parser, options, arguments, false);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) {
        return *status;
    }
    const auto timeout = std::get<std::chrono::milliseconds>(parsed);
    const auto read = command_line::ReadController(parser, options, timeout);
    if (const auto* status = std::get_if<ExitStatus>(&read)) {
        return *status;
    }
    const ControllerSession::Answer& answer = std::get<ControllerSession::Answer>(read);
    // The values a write would not keep as they are: said, so that a file made of this report is
    // fixed before it is written back.
    if (const QStringList changes = tunes::DescribeSaveChanges(answer.report); !changes.isEmpty()) {
        //: %1 the values: "deceleration (QTRV reports 99999, Save would send 200), ...".
        console::say(QCoreApplication::translate("qtrvctl",
                                                 "A write refuses these values until their keys "
                                                 "are given explicitly: %1.")
                         .arg(changes.join(QStringLiteral(", "))));
    }
    const TuningParameters& settings = answer.settings;
    if (parser.isSet(options.json)) {
        return console::printData(tunes::SettingsJson(settings));
    }
    QByteArray lines;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        lines += (tunes::SettingsKeys().at(i) + QLatin1Char(' ') + tunes::SettingText(settings, i) +
                  QLatin1Char('\n'))
                     .toUtf8();
    }
    return console::printData(lines);
}
