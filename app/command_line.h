#pragma once

#include "colour_scheme.h"

#include <QString>

// What the command line asks of qtrv. Read before the application object exists, so --help,
// --version and a mistyped option answer in a terminal without a display.
struct CommandLine {
    // Options that change how the window runs, empty when not given. A new option is a field
    // here, its QCommandLineOption in ReadCommandLine's list and one line reading its value.
    QString logFile;                         // --log FILE: append every byte on the line to FILE
    bool noHistory = false;                  // --no-history: keep no tune history
    ThemeChoice theme = ThemeChoice::System; // --theme light|dark|system: the colour scheme
    QString language; // --lang LANG: the language of the window's words; empty: the user's
    // Qt's own -platform NAME and -display NAME, which say where the window opens.
    QString platform;
    QString display;

    // Set when the program should end at once with this status (help, version, an error);
    // what it had to say is printed already.
    bool exitNow = false;
    int exitStatus = 0;
};

// Reads qtrv's options from the raw arguments. Qt's own options (-platform, -style, ...) are
// accepted and left for QApplication, which takes them from the same arguments.
CommandLine ReadCommandLine(int argc, char* argv[]);
