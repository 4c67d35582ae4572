#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program the tests ran to its end, and what it said.
struct ProgramRun {
    int status = -1; // its exit code; -1 when it crashed or did not end within 30 s
    QProcess::ExitStatus exit = QProcess::CrashExit;
    QString out;
    QString err;
};

// `environment` without the variables named in `unset`, with each "NAME=value" of `set`.
QProcessEnvironment WithVariables(QProcessEnvironment environment, const QStringList& unset,
                                  const QStringList& set = {});

// Runs `program` with `arguments` in this process's environment changed as WithVariables does.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QStringList& unset, const QStringList& set = {});
