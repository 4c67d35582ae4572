// The utility against the simulated controller, end to end: the real program's catalogue
// finds the virtual port, and the window connects, reads, saves and survives each fault.
#include "indicator_shape.h"
#include "pty_pair.h"
#include "qtrv.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

class TestSimulator : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void connectsReadsAndSaves();
    void faults_data();
    void faults();
    void removesItsPortWhenStopped();
    void refusesBadOptions_data();
    void refusesBadOptions();
    void aSecondSimulatorOfTheSameNameIsRefused();
    void keepsALinkThatIsNoLongerItsOwn();
    void replacesALinkLeftByOneThatDied();

  private:
    // Starts qtrv-sim with `arguments` and returns the virtual port it published.
    QString startSimulator(const QStringList& arguments);
    // Runs another qtrv-sim with `arguments` until it ends; its exit code and what it said.
    std::pair<int, QByteArray> runSimulator(const QStringList& arguments);
    // A window on this machine's catalogue, its port box set to the simulator's port.
    std::unique_ptr<QTRV> windowOn(const QString& port);
    QTemporaryDir m_runtime;
    QProcess m_sim;
    QByteArray m_simOutput;
};

void TestSimulator::initTestCase() {
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    connect(&m_sim, &QProcess::readyReadStandardOutput, this,
            [this] { m_simOutput += m_sim.readAllStandardOutput(); });
}

void TestSimulator::cleanup() {
    if (m_sim.state() != QProcess::NotRunning) {
        m_sim.terminate();
        m_sim.waitForFinished(3000);
    }
    m_simOutput.clear();
}

QString TestSimulator::startSimulator(const QStringList& arguments) {
    m_sim.start(QStringLiteral(QTRV_SIM_PATH), arguments);
    if (!m_sim.waitForStarted(3000)) {
        return {};
    }
    const QString link = PortCatalogue::virtualPortFolder() + "/sim";
    const bool published =
        QTest::qWaitFor([&] { return m_simOutput.contains("virtual port"); }, 3000);
    return published && QFile::exists(link) ? link : QString();
}

std::pair<int, QByteArray> TestSimulator::runSimulator(const QStringList& arguments) {
    QProcess sim;
    if (arguments.filter(QRegularExpression("^printf:")).isEmpty()) {
        sim.start(QStringLiteral(QTRV_SIM_PATH), arguments);
    } else {
        // "printf:\\377x" is handed over as the bytes the shell's printf makes of it: QProcess
        // hands over arguments as text.
        sim.start("/bin/sh", QStringList{"-c", R"sh(for a; do
                  case $a in printf:*) a=$(printf "${a#printf:}");; esac
                  set -- "$@" "$a"; shift
              done; exec "$0" "$@")sh",
                                         QTRV_SIM_PATH} +
                                 arguments);
    }
    if (!sim.waitForFinished(10000)) {
        sim.kill();
        sim.waitForFinished(3000);
        return {-1, "did not end"};
    }
    return {sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -1,
            sim.readAllStandardError() + sim.readAllStandardOutput()};
}

std::unique_ptr<QTRV> TestSimulator::windowOn(const QString& port) {
    const PortCatalogue catalogue = PortCatalogue::discover();
    int number = 0;
    for (int i = 0; i < catalogue.devices().size(); ++i) {
        if (catalogue.devices()[i].path == port) {
            number = i + 1;
        }
    }
    auto window = std::make_unique<QTRV>(catalogue);
    window->pCPort->setEditText(QString::number(number));
    window->show();
    return window;
}

void TestSimulator::connectsReadsAndSaves() {
    const QString port = startSimulator({"--settings", "120,95,130,100,10,50,1,0,0"});
    QVERIFY2(!port.isEmpty(), m_simOutput.constData());
    auto w = windowOn(port);
    QTest::mouseClick(w->bOpen, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), QTRV::kGreen, 3000);
    QCOMPARE(w->tAccel->text(), QString("120"));
    QCOMPARE(w->bTPS->text(), QString("TPS = Reverse"));

    w->tAccel->setText("150");
    QTest::mouseClick(w->bEbrk, Qt::LeftButton);
    QTest::mouseClick(w->bSave, Qt::LeftButton);
    QTRY_COMPARE(w->tStatus->text(),
                 QString("Save was successful! Ebrake Cut On \u2192 Off: check it before riding."));
    QTRY_VERIFY_WITH_TIMEOUT(m_simOutput.contains("saved accel 150"), 3000);
    QVERIFY(m_simOutput.contains("ebrake cut off on"));

    // The controller keeps what was saved: a new connection reads it back.
    QTest::mouseClick(w->bOpen, Qt::LeftButton);
    QCOMPARE(w->Shape1->fillColor(), QTRV::kRed);
    QTest::mouseClick(w->bOpen, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), QTRV::kGreen, 3000);
    QCOMPARE(w->tAccel->text(), QString("150"));
    QCOMPARE(w->bEbrk->text(), QString("Ebrake Cut = Off"));
}

void TestSimulator::faults_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("status");
    // What the simulator says once it has answered in full, for the rows where the window must
    // then stay as it is; the window's state is checked once it has read the whole answer.
    QTest::addColumn<QByteArray>("answered");
    const QString waiting = "Waiting for QTRV to respond... check your com port!";
    QTest::newRow("silent") << QStringList{"--fault", "silent"} << QTRV::kYellow << waiting
                            << QByteArray("staying silent");
    QTest::newRow("short") << QStringList{"--fault", "short"} << QTRV::kYellow << waiting
                           << QByteArray("sent 30 bytes");
    QTest::newRow("garbage") << QStringList{"--fault", "garbage"} << QTRV::kYellow
                             << "Could not read QTRV's answer; nothing was changed."
                             << QByteArray("qtrv-sim: sent");
    QTest::newRow("slow") << QStringList{"--fault", "slow", "--piece-delay", "20"} << QTRV::kGreen
                          << "Parmeters Received from Controller." << QByteArray();
    QTest::newRow("hangup") << QStringList{"--fault", "hangup", "--hangup-after", "1"} << QTRV::kRed
                            << "Link to QTRV lost. Check the cable and power, then Connect."
                            << QByteArray();
    // Reports back to back are each taken whole, wherever the reads cut them.
    QTest::newRow("flood") << QStringList{"--fault", "flood"} << QTRV::kGreen
                           << "Parmeters Received from Controller." << QByteArray();
}

void TestSimulator::faults() {
    QFETCH(QStringList, arguments);
    QFETCH(quint32, colour);
    QFETCH(QString, status);
    QFETCH(QByteArray, answered);
    const QString port = startSimulator(arguments);
    QVERIFY2(!port.isEmpty(), m_simOutput.constData());
    // The test's own look at the line, opened before the window takes the port for itself.
    const int line = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(line >= 0);
    const auto closeLine = qScopeGuard([line] { ::close(line); });
    auto w = windowOn(port);
    QTest::mouseClick(w->bOpen, Qt::LeftButton);
    if (!answered.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(m_simOutput.contains(answered), 5000);
        QVERIFY(PtyPair::waitUntilTaken(line, 5000));
        QCOMPARE(w->Shape1->fillColor(), colour);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w->Shape1->fillColor(), colour, 5000);
    if (!status.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(w->tStatus->text(), status, 5000);
    }
    // Whatever the controller did, the user can always end the link.
    QTest::mouseClick(w->bOpen, Qt::LeftButton);
    QVERIFY(!w->MSComm1->isOpen());
}

void TestSimulator::removesItsPortWhenStopped() {
    const QString port = startSimulator({});
    QVERIFY(!port.isEmpty());
    ::kill(static_cast<pid_t>(m_sim.processId()), SIGINT);
    QVERIFY(m_sim.waitForFinished(3000));
    QCOMPARE(m_sim.exitCode(), 0);
    QVERIFY(!QFile::exists(port));
}

void TestSimulator::refusesBadOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("name out of the folder") << QStringList{"--name", "../x"};
    QTest::newRow("name as a path") << QStringList{"--name", m_runtime.filePath("x")};
    QTest::newRow("name .") << QStringList{"--name", "."};
    QTest::newRow("name ..") << QStringList{"--name", ".."};
    QTest::newRow("empty name") << QStringList{"--name", ""};
    QTest::newRow("name with a control character") << QStringList{"--name", "a\tb"};
    QTest::newRow("name of 65 characters") << QStringList{"--name", QString(65, 'n')};
    QTest::newRow("hang up after 1e12 s") << QStringList{"--hangup-after", "1e12"};
    QTest::newRow("hang up after -1 s") << QStringList{"--hangup-after", "-1"};
    QTest::newRow("hang up after abc s") << QStringList{"--hangup-after", "abc"};
    QTest::newRow("hang up after 0.5 s") << QStringList{"--hangup-after", "0.5"};
    QTest::newRow("hang up after a day and a second") << QStringList{"--hangup-after", "86401"};
    QTest::newRow("name not UTF-8") << QStringList{"--name", "printf:\\377x"};
    QTest::newRow("piece delay abc") << QStringList{"--piece-delay", "abc"};
    QTest::newRow("piece delay -5") << QStringList{"--piece-delay", "-5"};
    QTest::newRow("piece delay 99999999999") << QStringList{"--piece-delay", "99999999999"};
}

void TestSimulator::refusesBadOptions() {
    QFETCH(QStringList, arguments);
    // A file beside the simulator's folder, where "--name ../x" used to point.
    QFile beside(m_runtime.filePath("x"));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.write("kept");
    beside.close();
    const auto [code, said] = runSimulator(arguments);
    QCOMPARE(code, 2);
    QVERIFY2(said.startsWith("qtrv-sim: "), said.constData());
    QVERIFY(beside.open(QIODevice::ReadOnly));
    QCOMPARE(beside.readAll(), QByteArray("kept"));
    beside.close();
    QVERIFY(beside.remove());
    QCOMPARE(QDir(PortCatalogue::virtualPortFolder())
                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSimulator::aSecondSimulatorOfTheSameNameIsRefused() {
    const QString port = startSimulator({});
    QVERIFY(!port.isEmpty());
    const QString terminal = QFileInfo(port).symLinkTarget();
    const auto [code, said] = runSimulator({});
    QVERIFY2(code != 0 && code != -1, said.constData());
    QVERIFY2(said.contains("is in use"), said.constData());
    QCOMPARE(QFileInfo(port).symLinkTarget(), terminal); // the first one's port is untouched
    QCOMPARE(m_sim.state(), QProcess::Running);
}

void TestSimulator::keepsALinkThatIsNoLongerItsOwn() {
    const QString port = startSimulator({});
    QVERIFY(!port.isEmpty());
    // Someone else publishes under the name meanwhile.
    PtyPair other;
    QVERIFY(QFile::remove(port));
    QVERIFY(QFile::link(other.slavePath(), port));
    m_sim.terminate();
    QVERIFY(m_sim.waitForFinished(5000));
    QCOMPARE(m_sim.exitCode(), 0);
    QCOMPARE(QFileInfo(port).symLinkTarget(), other.slavePath());
    QFile::remove(port);
}

void TestSimulator::replacesALinkLeftByOneThatDied() {
    const QString port = PortCatalogue::virtualPortFolder() + "/sim";
    QVERIFY(QDir().mkpath(PortCatalogue::virtualPortFolder()));
    QVERIFY(QFile::link("/dev/pts/qtrv-gone", port)); // a pseudo-terminal that is no more
    QCOMPARE(startSimulator({}), port);
    QVERIFY(QFileInfo(port).symLinkTarget().startsWith("/dev/pts/"));
    QVERIFY(QFileInfo(port).exists());
}

QTEST_MAIN(TestSimulator)
#include "test_simulator.moc"
