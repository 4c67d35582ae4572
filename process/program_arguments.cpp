#include "program_arguments.h"

#include "file_name_bytes.h"
#include "shown_text.h"

#include <QCommandLineParser>

namespace {

// The parser's own words in the help and in the mistakes of both programs, which Qt translates
// in its context as it says them: marked here, the catalogues carry them too.
[[maybe_unused]] const char* const kParserWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")};

} // namespace

QStringList ProgramArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
#ifdef Q_OS_WIN
        arguments << QString::fromLocal8Bit(argv[i]); // names are UTF-16 there, not bytes
#else
        arguments << QString::fromStdU16String(DecodeFileName(argv[i]));
#endif
    }
    return arguments;
}

QString CommandLineFault(const QCommandLineParser& parser) {
    if (!parser.errorText().isEmpty()) {
        return parser.errorText();
    }
    return QStringLiteral("unexpected argument '%1'.")
        .arg(QString::fromStdString(
            QuoteText(parser.positionalArguments().constFirst().toStdString())));
}
