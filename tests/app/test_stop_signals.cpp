// Ended by the system (SIGTERM at log-out or from a service manager, SIGHUP, SIGINT in a
// terminal), the utility ends as Exit does: the port closes and its lock file goes.
#include "pty_pair.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Whether process `pid` has a handler of its own for `signal`, from /proc/<pid>/status.
bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        }
    }
    return false;
}

} // namespace

class TestStopSignals : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void signals_data();
    void theProgramEndsNormally_data() { signals_data(); }
    void theProgramEndsNormally();
    void anOpenLinkIsClosed_data() { signals_data(); }
    void anOpenLinkIsClosed();

  private:
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

void TestStopSignals::initTestCase() {
    QVERIFY(m_runtime.isValid());
    QVERIFY(QDir(m_runtime.path()).mkdir("qtrv"));
    m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    m_environment.insert("QT_QPA_PLATFORM", "offscreen");
}

void TestStopSignals::signals_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestStopSignals::theProgramEndsNormally() {
    QFETCH(int, signal);
    QProcess qtrv;
    qtrv.setProcessEnvironment(m_environment);
    qtrv.start(QTRV_PATH);
    QVERIFY(qtrv.waitForStarted(5000));
    QVERIFY(QTest::qWaitFor([&] { return catches(qtrv.processId(), signal); }, 10000));
    ::kill(static_cast<pid_t>(qtrv.processId()), signal);
    QVERIFY(qtrv.waitForFinished(10000));
    QCOMPARE(qtrv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(qtrv.exitCode(), 0);
}

void TestStopSignals::anOpenLinkIsClosed() {
    QFETCH(int, signal);
    PtyPair pty;
    const QString port = m_runtime.filePath("qtrv/a");
    QFile::remove(port);
    QVERIFY(QFile::link(pty.slavePath(), port));
    QProcess qtrv;
    qtrv.setProcessEnvironment(m_environment);
    qtrv.start(CONNECTED_QTRV_PATH, {port});
    QCOMPARE(pty.read(10000, 2), QByteArray("R\r")); // connected
    QFile lock(pty.lockFilePath());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed().toLongLong(), qtrv.processId());
    lock.close();
    ::kill(static_cast<pid_t>(qtrv.processId()), signal);
    QVERIFY(qtrv.waitForFinished(10000));
    QCOMPARE(qtrv.exitStatus(), QProcess::NormalExit);
    QCOMPARE(qtrv.exitCode(), 0);
    QVERIFY2(!lock.exists(), qPrintable(lock.fileName()));
}

QTEST_GUILESS_MAIN(TestStopSignals)
#include "test_stop_signals.moc"
