// The programs' command lines, run as a user runs them in a terminal without a display: help,
// version and mistakes answer at once and never open a window.
#include "program_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void qtOptionsReachQt();
};

namespace {

// Runs `program` with no display at all, as over ssh.
ProgramRun run(const QString& program, const QStringList& arguments) {
    return RunProgram(program, arguments,
                      {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"});
}

const QString kQtrv = QStringLiteral(QTRV_PATH);
const QString kSim = QStringLiteral(QTRV_SIM_PATH);
const QString kVersion = QStringLiteral(QTRV_VERSION);

} // namespace

void TestCommandLine::answersWithoutWindow_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Standard output when all went well: the exact text when it ends in a line end, else its
    // start. Standard error on a mistake: its first line.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString qtrvVersion = QStringLiteral("qtrv %1\n").arg(kVersion);
    const QString simVersion = QStringLiteral("qtrv-sim %1\n").arg(kVersion);
    QTest::newRow("qtrv --help") << kQtrv << QStringList{"--help"} << 0 << "Usage: qtrv"
                                 << "";
    QTest::newRow("qtrv -h") << kQtrv << QStringList{"-h"} << 0 << "Usage: qtrv"
                             << "";
    QTest::newRow("qtrv --help-all") << kQtrv << QStringList{"--help-all"} << 0 << "Usage: qtrv"
                                     << "";
    QTest::newRow("qtrv --version") << kQtrv << QStringList{"--version"} << 0 << qtrvVersion << "";
    QTest::newRow("qtrv Qt option, then --version")
        << kQtrv << QStringList{"-platform", "offscreen", "--version"} << 0 << qtrvVersion << "";
    QTest::newRow("qtrv --no-history, then --version")
        << kQtrv << QStringList{"--no-history", "--version"} << 0 << qtrvVersion << "";
    QTest::newRow("qtrv --theme dark, then --version")
        << kQtrv << QStringList{"--theme", "dark", "--version"} << 0 << qtrvVersion << "";
    QTest::newRow("qtrv --theme=light, then --version")
        << kQtrv << QStringList{"--theme=light", "--version"} << 0 << qtrvVersion << "";
    QTest::newRow("qtrv --theme with another word")
        << kQtrv << QStringList{"--theme", "blue"} << 2 << ""
        << "qtrv: --theme takes light, dark or system, not 'blue'.";
    QTest::newRow("qtrv --theme in capitals")
        << kQtrv << QStringList{"--theme", "Dark", "--version"} << 2 << ""
        << "qtrv: --theme takes light, dark or system, not 'Dark'.";
    QTest::newRow("qtrv --theme without its word") << kQtrv << QStringList{"--theme"} << 2 << ""
                                                   << "qtrv: Missing value after '--theme'.";
    QTest::newRow("qtrv unknown long option") << kQtrv << QStringList{"--bogus"} << 2 << ""
                                              << "qtrv: Unknown option 'bogus'.";
    QTest::newRow("qtrv unknown short option") << kQtrv << QStringList{"-x"} << 2 << ""
                                               << "qtrv: Unknown option 'x'.";
    QTest::newRow("qtrv stray argument") << kQtrv << QStringList{"COM3"} << 2 << ""
                                         << "qtrv: unexpected argument 'COM3'.";
    QTest::newRow("qtrv value missing") << kQtrv << QStringList{"-style"} << 2 << ""
                                        << "qtrv: Missing value after '-style'.";
    QTest::newRow("qtrv-sim --help") << kSim << QStringList{"--help"} << 0 << "Usage: "
                                     << "";
    QTest::newRow("qtrv-sim --version")
        << kSim << QStringList{"--version"} << 0 << simVersion << "";
    QTest::newRow("qtrv-sim unknown option") << kSim << QStringList{"--bogus"} << 2 << ""
                                             << "qtrv-sim: Unknown option 'bogus'.";
    QTest::newRow("qtrv-sim stray argument") << kSim << QStringList{"sim2"} << 2 << ""
                                             << "qtrv-sim: unexpected argument 'sim2'.";
}

void TestCommandLine::answersWithoutWindow() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const ProgramRun result = run(program, arguments);
    QCOMPARE(result.exit, QProcess::NormalExit);
    QCOMPARE(result.status, status);
    if (status == 0) {
        if (out.endsWith(QLatin1Char('\n'))) {
            QCOMPARE(result.out, out);
        } else {
            QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        }
        QCOMPARE(result.err, QString());
    } else {
        QCOMPARE(result.out, QString());
        // A mistake says what was wrong, then how the program is used, all on standard error.
        QVERIFY2(result.err.startsWith(err + QLatin1Char('\n')), qPrintable(result.err));
        QVERIFY2(result.err.contains(QStringLiteral("Usage: ")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QStringLiteral("--help")), qPrintable(result.err));
    }
    if (out.startsWith(QStringLiteral("Usage: "))) {
        QVERIFY2(result.out.contains(QStringLiteral("--version")), qPrintable(result.out));
    }
}

void TestCommandLine::qtOptionsReachQt() {
    // An option the parser lets through must reach QApplication: a platform that does not
    // exist makes Qt itself refuse to start, naming it.
    const ProgramRun result =
        run(kQtrv, {QStringLiteral("-platform"), QStringLiteral("nosuchplatform")});
    QVERIFY(result.exit == QProcess::CrashExit || result.status != 0);
    QVERIFY2(result.err.contains(QStringLiteral("\"nosuchplatform\"")), qPrintable(result.err));
    QVERIFY2(!result.err.contains(QStringLiteral("Unknown option")), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
