// qtrvctl read: the controller's nine settings, as "key value" lines or as a settings file.
#include "command_line.h"
#include "commands.h"
#include "console.h"
#include "controller_session.h"
#include "settings_file.h"

int RunRead(const QStringList& arguments) {
    QCommandLineParser parser;
    const command_line::Options options;
    parser.addOptions({options.json, options.port, options.timeout, options.log});
    if (const auto status = command_line::Parse(parser, options, arguments, false)) {
        return *status;
    }
    const auto timeout = command_line::Timeout(parser, options);
    if (!timeout) {
        return kBadInput;
    }
    ControllerSession session(PortCatalogue::discover());
    if (const auto status = command_line::OpenSession(parser, options, session)) {
        return *status;
    }
    const ControllerSession::Answer answer = session.requestReport(*timeout);
    session.close();
    if (answer.outcome != ControllerSession::Outcome::Report) {
        return session.Explain(answer, *timeout);
    }
    // The values a write would not keep as they are: said, so that a file made of this report is
    // fixed before it is written back.
    if (const QStringList changes = tunes::DescribeSaveChanges(answer.report); !changes.isEmpty()) {
        console::say(QStringLiteral("A write refuses these values until their keys are given "
                                    "explicitly: %1.")
                         .arg(changes.join(QStringLiteral(", "))));
    }
    if (parser.isSet(options.json)) {
        return console::printData(tunes::SettingsJson(answer.settings));
    }
    QByteArray lines;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        lines += (tunes::SettingsKeys().at(i) + QLatin1Char(' ') +
                  tunes::SettingText(answer.settings, i) + QLatin1Char('\n'))
                     .toUtf8();
    }
    return console::printData(lines);
}
