#pragma once

#include "pty_pair.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// qtrvctl as the tests run it: the real program, with a runtime folder of the test's own (where
// virtual ports are published) and, when given, a data folder of its own (the tune history), so
// that no test touches the user's.
class QtrvctlProcess : public QProcess {
  public:
    QtrvctlProcess(QString program, const QString& runtimeFolder, const QString& dataFolder = {});
    ~QtrvctlProcess() override;

    // Starts it with `arguments`, hands it `input` and closes its standard input. False when it
    // did not start.
    bool begin(const QStringList& arguments, const QByteArray& input = {});
    // Waits for it to end; false when it did not within 30 s.
    bool finish();
    // Runs it to its end while `controller` answers each read request it makes with the next of
    // `answers`; `wire` gets what reached the controller. The exit status, or -1 when it did not
    // start, did not end or crashed.
    int run(const QStringList& arguments, PtyPair& controller, const QList<QByteArray>& answers,
            const QByteArray& input, QByteArray* wire);

    // Answers the read request `controller` receives next with `answer`; false when none came.
    static bool answerRequest(PtyPair& controller, const QByteArray& answer);

  private:
    QString m_program;
};
