#include "qtrvctl_process.h"

#include <QTest>

QtrvctlProcess::QtrvctlProcess(QString program, const QString& runtimeFolder,
                               const QString& dataFolder)
    : m_program(std::move(program)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    if (!dataFolder.isEmpty()) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
    }
    setProcessEnvironment(environment);
}

QtrvctlProcess::~QtrvctlProcess() {
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(3000);
    }
}

bool QtrvctlProcess::begin(const QStringList& arguments, const QByteArray& input) {
    start(m_program, arguments);
    if (!waitForStarted(5000)) {
        return false;
    }
    write(input);
    closeWriteChannel();
    return true;
}

bool QtrvctlProcess::finish() {
    return QTest::qWaitFor([this] { return state() == QProcess::NotRunning; }, 30000);
}

int QtrvctlProcess::run(const QStringList& arguments, PtyPair& controller,
                        const QList<QByteArray>& answers, const QByteArray& input,
                        QByteArray* wire) {
    if (!begin(arguments, input)) {
        return -1;
    }
    wire->clear();
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // Everything up to and including the next read request, then the answer.
        while (wire->count("R\r") <= i && state() != QProcess::NotRunning) {
            *wire += controller.read(100);
        }
        controller.write(answers[i]);
    }
    if (!finish()) {
        return -1;
    }
    *wire += controller.read(50);
    return exitStatus() == QProcess::NormalExit ? exitCode() : -1;
}

bool QtrvctlProcess::answerRequest(PtyPair& controller, const QByteArray& answer) {
    if (controller.read(10000, 2) != "R\r") {
        return false;
    }
    return controller.write(answer);
}
