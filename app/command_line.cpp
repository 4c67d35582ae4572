#include "command_line.h"

#include "language.h"
#include "program_arguments.h"
#include "shown_text.h"
#include "spoken_language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

// qtrv's options and Qt's own, read from the arguments; the help and the mistakes in the
// language in use when it was made.
class Options {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
  public:
    enum class Answer { None, Help, HelpAll, Version, Mistake };

    // `forHelp`: the options as the help shows them, the languages there are listed; without it
    // they are only read.
    explicit Options(bool forHelp = false);
    // What `arguments` ask; answer() says what qtrv answers at once instead of running.
    CommandLine read(const QStringList& arguments);
    Answer answer() const { return m_answer; }
    // Prints the help or the mistake read.
    void say() const;

  private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version{QStringLiteral("version"), tr("Displays version information.")};
    QCommandLineOption m_logFile{QStringLiteral("log"),
                                 tr("Append every byte on the serial line to FILE."),
                                 //: The value of --log: a file's name.
                                 tr("FILE")};
    QCommandLineOption m_noHistory{QStringLiteral("no-history"),
                                   tr("Keep no tune history (~/.local/share/qtrv/history.jsonl).")};
    //: Light, dark and system are the words --theme takes, which stay as they are.
    QCommandLineOption m_theme{QStringLiteral("theme"),
                               tr("The window's colours: light, dark, or system to follow the "
                                  "desktop (the default)."),
                               QStringLiteral("light|dark|system"), QStringLiteral("system")};
    // Described in Options(): the languages are listed only for a help that is shown.
    //: The value of --lang: a language's tag, such as de or pt_BR.
    QCommandLineOption m_language{QStringLiteral("lang"), QString(), tr("LANG")};
    Answer m_answer = Answer::None;
    QString m_mistake;
};

Options::Options(bool forHelp) : m_help(m_parser.addHelpOption()) {
    if (forHelp) {
        //: %1 the languages qtrv speaks ("en, de, fr, ...").
        m_language.setDescription(
            tr("The language of the window's words: %1. Without it, the desktop's language.")
                .arg(language::Available().join(QStringLiteral(", "))));
    }
    // "-platform xcb" is one option, as QApplication reads it, not the letters p, l, a, ...
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(
        tr("QTRV Tuning Utility: read, edit and save the settings of a QTRV in-vehicle controller\n"
           "over a serial line (57600 baud, 8N1). With no options it opens its window."));
    // qtrv's own options.
    m_parser.addOptions({m_version, m_logFile, m_noHistory, m_theme, m_language});
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(qtOption);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption qtOption(QString::fromLatin1(name));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(qtOption);
    }
}

CommandLine Options::read(const QStringList& arguments) {
    CommandLine result;
    const bool parsed = m_parser.parse(arguments) && m_parser.positionalArguments().isEmpty();
    const auto themeChoice = ThemeChoiceFromText(m_parser.value(m_theme));
    if (!parsed || !themeChoice) {
        //: The mistake of a --theme with another word; %1 that word.
        m_mistake =
            parsed
                ? tr("--theme takes light, dark or system, not '%1'.")
                      .arg(QString::fromStdString(QuoteText(m_parser.value(m_theme).toStdString())))
                : CommandLineFault(m_parser);
        m_answer = Answer::Mistake;
    } else if (m_parser.isSet(QStringLiteral("help-all"))) {
        m_answer = Answer::HelpAll;
    } else if (m_parser.isSet(m_help)) {
        m_answer = Answer::Help;
    } else if (m_parser.isSet(m_version)) {
        m_answer = Answer::Version;
    }
    // The values of the options that change how the window runs.
    result.logFile = m_parser.value(m_logFile);
    result.noHistory = m_parser.isSet(m_noHistory);
    result.theme = themeChoice.value_or(ThemeChoice::System);
    result.language = m_parser.value(m_language);
    result.platform = m_parser.value(QStringLiteral("platform"));
    result.display = m_parser.value(QStringLiteral("display"));
    return result;
}

void Options::say() const {
    // Without an application object the parser does not know the program's name.
    const QString usage =
        m_parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("qtrv"));
    if (m_answer == Answer::Mistake) {
        print(stderr, QStringLiteral("qtrv: %1\n\n%2").arg(m_mistake, usage));
        return;
    }
    print(stdout, usage);
    if (m_answer == Answer::HelpAll) {
        print(stdout, QLatin1Char('\n') +
                          tr("Qt's own options are taken too: -platform NAME, -style NAME, "
                             "-reverse, -qwindowgeometry GEOMETRY, ...") +
                          QLatin1Char('\n'));
    }
}

} // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
    const QStringList arguments = ProgramArguments(argc, argv);
    CommandLine result;
    Options::Answer answer = Options::Answer::None;
    {
        Options options;
        result = options.read(arguments);
        answer = options.answer();
    }
    if (answer == Options::Answer::None) {
        return result;
    }
    result.exitNow = true;
    if (answer == Options::Answer::Version) {
        print(stdout, QStringLiteral("qtrv %1\n").arg(QStringLiteral(QTRV_VERSION)));
        return result;
    }
    // The help and the mistakes in the language the window would speak: read again with their
    // words in it.
    const WordsBeforeWindow words(result.language);
    Options options(true);
    options.read(arguments);
    options.say();
    result.exitStatus = answer == Options::Answer::Mistake ? 2 : 0;
    return result;
}
