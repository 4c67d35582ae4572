#include "command_line.h"

#include "program_arguments.h"
#include "shown_text.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

// The options QGuiApplication and QApplication take themselves, with or without a value.
// They are known to the parser only so that it lets them through.
const char* const kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                           "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry",
                                           "qwindowicon",   "qwindowtitle",
                                           "session",       "display",
                                           "geometry",      "style",
                                           "stylesheet",    "name",
                                           "title",         "visual"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

} // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
    const QStringList arguments = ProgramArguments(argc, argv);

    QCommandLineParser parser;
    // "-platform xcb" is one option, as QApplication reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller\n"
        "over a serial line (57600 baud, 8N1). With no options it opens its window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption logFile(
        QStringLiteral("log"), QStringLiteral("Append every byte on the serial line to FILE."),
        QStringLiteral("FILE"));
    const QCommandLineOption noHistory(
        QStringLiteral("no-history"),
        QStringLiteral("Keep no tune history (~/.local/share/qtrv/history.jsonl)."));
    const QCommandLineOption theme(
        QStringLiteral("theme"),
        QStringLiteral("The window's colours: light, dark, or system to follow the desktop "
                       "(the default)."),
        QStringLiteral("light|dark|system"), QStringLiteral("system"));
    // qtrv's own options.
    parser.addOptions({version, logFile, noHistory, theme});
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption qtOption(QString::fromLatin1(name));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    // Without an application object the parser does not know the program's name.
    const QString usage =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("qtrv"));
    CommandLine result;
    const bool parsed = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    const auto themeChoice = ThemeChoiceFromText(parser.value(theme));
    if (!parsed || !themeChoice) {
        const QString error =
            parsed ? QStringLiteral("--theme takes light, dark or system, not '%1'.")
                         .arg(QString::fromStdString(QuoteText(parser.value(theme).toStdString())))
                   : CommandLineFault(parser);
        print(stderr, QStringLiteral("qtrv: %1\n\n%2").arg(error, usage));
        result.exitNow = true;
        result.exitStatus = 2;
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, usage);
        if (parser.isSet(QStringLiteral("help-all"))) {
            print(stdout, QStringLiteral("\nQt's own options are taken too: -platform NAME, "
                                         "-style NAME, -reverse, -qwindowgeometry GEOMETRY, "
                                         "...\n"));
        }
        result.exitNow = true;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("qtrv %1\n").arg(QStringLiteral(QTRV_VERSION)));
        result.exitNow = true;
    }
    // The values of the options that change how the window runs.
    result.logFile = parser.value(logFile);
    result.noHistory = parser.isSet(noHistory);
    result.theme = themeChoice.value_or(ThemeChoice::System);
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}
