// The order a power cut cannot undo, as the system sees it: a save's bytes leave for the
// controller only once the tune they replace is on the disk, and the program says the save went
// out only once its own entry is. Both programs are traced with strace as they save to qtrv-sim.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One system call of the trace that matters here, in the order the trace gives.
struct Call {
    enum What { HistoryWrite, HistorySync, LineWrite, Said } what;
    QString detail; // the history line's kind, the bytes written to the line
};

// strace -f -y prints a call as `PID name(FD</path>, ...) = result`; a call cut by another
// thread's goes on in a line `PID <... name resumed> ...`: a sync counts where it returned.
QList<Call> callsIn(const QString& trace, const QString& history) {
    static const QRegularExpression call(
        QStringLiteral(R"re(^\d+\s+(write|fdatasync|fsync)\((\d+)<([^>]*)>(?:, "(.*)")?)re"));
    static const QRegularExpression resumed(
        QStringLiteral(R"(^\d+\s+<\.\.\. (fdatasync|fsync) resumed>.*= 0)"));
    static const QRegularExpression kind(QStringLiteral(R"(\\"kind\\":\\"([A-Za-z ]+)\\")"));
    QList<Call> calls;
    QMap<QString, QString> pendingSync; // thread -> file, a sync that has not returned yet
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        const QString thread = line.section(QLatin1Char(' '), 0, 0);
        if (const auto back = resumed.match(line); back.hasMatch()) {
            if (pendingSync.take(thread) == history) {
                calls.append(Call{Call::HistorySync, {}});
            }
            continue;
        }
        const auto found = call.match(line);
        if (!found.hasMatch()) {
            continue;
        }
        const QString name = found.captured(1);
        const QString file = found.captured(3);
        const QString bytes = found.captured(4);
        if (name != QLatin1String("write")) {
            if (line.contains(QLatin1String("<unfinished ...>"))) {
                pendingSync.insert(thread, file);
            } else if (file == history && line.trimmed().endsWith(QLatin1String("= 0"))) {
                calls.append(Call{Call::HistorySync, {}});
            }
        } else if (file == history) {
            calls.append(Call{Call::HistoryWrite, kind.match(bytes).captured(1)});
        } else if (bytes.startsWith(QLatin1String("S,"))) {
            calls.append(Call{Call::LineWrite, bytes.left(8)});
        } else if (bytes.contains(QLatin1String("Save was successful!"))) {
            calls.append(Call{Call::Said, {}});
        }
    }
    return calls;
}

QString describe(const QList<Call>& calls) {
    QStringList words;
    for (const Call& call : calls) {
        static const char* const names[] = {"history write", "history sync", "line write", "said"};
        words << QStringLiteral("%1 %2").arg(QLatin1String(names[call.what]), call.detail);
    }
    return words.join(QStringLiteral("; "));
}

} // namespace

class TestSaveOrder : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void theReplacedTuneIsOnTheDiskBeforeTheSaveLeaves_data();
    void theReplacedTuneIsOnTheDiskBeforeTheSaveLeaves();
    void cleanup();

  private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_sim;
};

void TestSaveOrder::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
        QFAIL("strace is missing: tools/setup.sh test installs it");
    }
    QVERIFY(m_home.isValid());
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The leak check stops the program's threads with ptrace, which a traced program cannot
    // have: in the sanitizer build, leaks are left to the other tests.
    const QString sanitizer = m_environment.value(QStringLiteral("ASAN_OPTIONS"));
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"),
                         sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0")
                                             : sanitizer + QStringLiteral(":detect_leaks=0"));
    // Qt takes a runtime folder only when it is the user's alone.
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("run"))));
    QVERIFY(QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner));
}

void TestSaveOrder::cleanup() {
    m_sim.terminate();
    m_sim.waitForFinished(3000);
}

void TestSaveOrder::theReplacedTuneIsOnTheDiskBeforeTheSaveLeaves_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("window");
    QTest::newRow("the window") << QStringLiteral(SAVING_QTRV_PATH) << true;
    QTest::newRow("qtrvctl write") << QStringLiteral(QTRVCTL_PATH) << false;
}

void TestSaveOrder::theReplacedTuneIsOnTheDiskBeforeTheSaveLeaves() {
    QFETCH(QString, program);
    QFETCH(bool, window);
    // A fresh history each time: the report is new to it, so the save replaces a tune written
    // just before.
    const QString data = m_home.filePath(QStringLiteral("data"));
    QDir(data).removeRecursively();
    m_sim.setProcessEnvironment(m_environment);
    m_sim.setProcessChannelMode(QProcess::MergedChannels);
    m_sim.start(QStringLiteral(QTRV_SIM_PATH), {});
    QVERIFY(m_sim.waitForStarted(5000));
    QByteArray simSaid;
    QVERIFY(QTest::qWaitFor(
        [&] {
            simSaid += m_sim.readAll();
            return simSaid.contains("virtual port");
        },
        10000));
    const QString port = m_home.filePath(QStringLiteral("run/qtrv/sim"));
    QVERIFY2(QFile::exists(port), simSaid.constData());

    const QString trace = m_home.filePath(QStringLiteral("trace"));
    QStringList arguments{QStringLiteral("-f"),
                          QStringLiteral("-y"),
                          QStringLiteral("-qq"),
                          QStringLiteral("-s"),
                          QStringLiteral("400"),
                          QStringLiteral("-e"),
                          QStringLiteral("trace=write,fdatasync,fsync"),
                          QStringLiteral("-o"),
                          trace,
                          program};
    arguments += window ? QStringList{port}
                        : QStringList{QStringLiteral("write"), QStringLiteral("--port"), port,
                                      QStringLiteral("acceleration=150")};
    QProcess traced;
    traced.setProcessChannelMode(QProcess::MergedChannels);
    traced.setProcessEnvironment(m_environment);
    traced.start(QStringLiteral("strace"), arguments);
    QVERIFY(traced.waitForFinished(60000));
    const QByteArray output = traced.readAll();
    QVERIFY2(traced.exitStatus() == QProcess::NormalExit && traced.exitCode() == 0,
             output.constData());

    QFile traceFile(trace);
    QVERIFY(traceFile.open(QIODevice::ReadOnly));
    const QString history =
        QFileInfo(data + QStringLiteral("/qtrv/history.jsonl")).canonicalFilePath();
    QVERIFY(!history.isEmpty());
    const QList<Call> calls = callsIn(QString::fromUtf8(traceFile.readAll()), history);
    const QString seen = describe(calls);

    // The one save, written to the line once.
    qsizetype line = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].what == Call::LineWrite) {
            QVERIFY2(line < 0, qPrintable(seen));
            line = i;
        }
    }
    QVERIFY2(line >= 0, qPrintable(seen));
    QCOMPARE(calls[line].detail, QStringLiteral("S,00150,"));
    // Before it: the report's entry written, then synced.
    qsizetype read = -1;
    for (qsizetype i = 0; i < line; ++i) {
        if (calls[i].what == Call::HistoryWrite) {
            QVERIFY2(calls[i].detail == QLatin1String("read from QTRV"), qPrintable(seen));
            read = i;
        }
    }
    QVERIFY2(read >= 0, qPrintable(seen));
    QVERIFY2(std::any_of(calls.begin() + read + 1, calls.begin() + line,
                         [](const Call& call) { return call.what == Call::HistorySync; }),
             qPrintable(seen));
    // After it: the save's entry written and synced, and only then said.
    qsizetype saved = -1;
    qsizetype said = -1;
    for (qsizetype i = line + 1; i < calls.size(); ++i) {
        if (calls[i].what == Call::HistoryWrite && calls[i].detail == QLatin1String("saved")) {
            saved = i;
        } else if (calls[i].what == Call::Said && said < 0) {
            said = i;
        }
    }
    QVERIFY2(saved > line && said > saved, qPrintable(seen));
    QVERIFY2(std::any_of(calls.begin() + saved + 1, calls.begin() + said,
                         [](const Call& call) { return call.what == Call::HistorySync; }),
             qPrintable(seen));
}

QTEST_GUILESS_MAIN(TestSaveOrder)
#include "test_save_order.moc"
