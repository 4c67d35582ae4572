#include "program_run.h"

QProcessEnvironment WithVariables(QProcessEnvironment environment, const QStringList& unset,
                                  const QStringList& set) {
    for (const QString& name : unset) {
        environment.remove(name);
    }
    for (const QString& setting : set) {
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    }
    return environment;
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QStringList& unset, const QStringList& set) {
    QProcess process;
    process.setProcessEnvironment(
        WithVariables(QProcessEnvironment::systemEnvironment(), unset, set));
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exit = process.exitStatus();
    result.status = result.exit == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
