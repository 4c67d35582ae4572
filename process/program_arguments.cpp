#include "program_arguments.h"

#include "file_name_bytes.h"
#include "shown_text.h"

#include <QCommandLineParser>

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
