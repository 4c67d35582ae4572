#pragma once

#include <QStringList>

class QCommandLineParser;

// The program's arguments as given. A file name whose bytes are not UTF-8 keeps them
// (DecodeFileName), so a settings file or a wire log of that name is opened by its very bytes
// instead of a name with U+FFFD in it; anything that shows an argument sees a stand-in for each
// such byte and can refuse it (QChar::isSurrogate).
QStringList ProgramArguments(int argc, const char* const* argv);

// What is wrong with a command line that `parser` refused or that held an argument: the parser's
// own words, or "unexpected argument 'X'." with X quoted in part, control characters escaped.
QString CommandLineFault(const QCommandLineParser& parser);
