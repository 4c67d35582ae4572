#pragma once

#include "simulated_controller.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// qtrv-sim's command line: what the simulated controller is to do, or why it cannot.
struct SimCommandLine {
    enum class Outcome { Run, Help, Version, Fault };
    Outcome outcome = Outcome::Fault;
    QString fault;      // Fault: what is wrong, without the program's name
    bool usage = false; // Fault: the usage follows it (the parser refused the command line)
    SimulatedController::Options options;
    std::optional<QString> logFile; // --log
};

// Gives `parser` qtrv-sim's options and reads `arguments` (the program's name first) with it.
// Nothing is opened or printed.
SimCommandLine ReadSimCommandLine(QCommandLineParser& parser, const QStringList& arguments);
