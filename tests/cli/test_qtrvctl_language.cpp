// qtrvctl's language, the real binary against a controller played on a pseudo-terminal: --lang
// before the command, a language without texts said once and English used, and what scripts read
// (JSON, the settings as key and value, numbers with their dot) the same in every language.
#include "program_run.h"
#include "qtrvctl_process.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kReport = "P,12.5,95,120,100,10,50.25,0,1,0,\r";
const QString kTimeout = QStringLiteral("10");
// Stands for the controller's port in a row's arguments.
const QString kPort = QStringLiteral("PORT");

// The variables the system's languages are read from, all left out: English.
const QStringList kLanguageVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

// Each row gets a fresh controller from init() and loses it in cleanup(). The two temporary
// folders belong to the test object, so they last through every row and every test function, and
// the tune history in m_data keeps growing from one row to the next.
class TestQtrvctlLanguage : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void languageWithoutTexts_data();
    void languageWithoutTexts();
    void scriptsReadTheSameInEveryLanguage_data();
    void scriptsReadTheSameInEveryLanguage();

  private:
    // What one finished run left behind. status stays -1 until run() fills it in.
    struct Run {
        int status = -1;
        QByteArray out;
        QByteArray errors;
    };
    // Runs qtrvctl to its end with the language variables of `environment` only (KEY=VALUE);
    // a read's request is answered with the report.
    Run run(QStringList arguments, const QStringList& environment);

    // Given to qtrvctl as its runtime folder. init() puts the controller's link under
    // qtrv/controller inside it.
    QTemporaryDir m_runtime;
    QTemporaryDir m_data; // XDG_DATA_HOME of qtrvctl: the tune history
    // Held through a pointer so that init() can make a new pseudo-terminal pair for each row and
    // cleanup() can close it.
    std::unique_ptr<PtyPair> m_controller;
};

// The link is what the ports command lists. cleanup() deletes the qtrv folder, and without that
// QFile::link would fail in the next row because the link would already exist.
void TestQtrvctlLanguage::init() {
    QVERIFY(m_runtime.isValid() && m_data.isValid());
    m_controller = std::make_unique<PtyPair>();
    // The port listed by ports, as a virtual port in the run's own folder.
    QVERIFY(QDir(m_runtime.path()).mkpath("qtrv"));
    QVERIFY(QFile::link(m_controller->slavePath(), m_runtime.filePath("qtrv/controller")));
}

void TestQtrvctlLanguage::cleanup() {
    // The controller is closed before its link is removed, so no stale link is left pointing at a
    // slave that is gone.
    m_controller.reset();
    QDir(m_runtime.filePath("qtrv")).removeRecursively();
}

TestQtrvctlLanguage::Run TestQtrvctlLanguage::run(QStringList arguments,
                                                  const QStringList& environment) {
    // Every argument that contains PORT has it replaced by the slave's path, so {"--port", "PORT"}
    // becomes {"--port", <slave path>}.
    arguments.replaceInStrings(kPort, m_controller->slavePath());
    QtrvctlProcess ctl(QStringLiteral(QTRVCTL_PATH), m_runtime.path(), m_data.path());
    // The language variables come from `environment` alone. A row that passes none therefore runs
    // in English, whatever the test's own environment says.
    ctl.setProcessEnvironment(
        WithVariables(ctl.processEnvironment(), kLanguageVariables, environment));
    QByteArray wire;
    Run done;
    // contains() matches whole arguments, so only a run whose command is read gets the report.
    // ports, history and --version get no answer from the controller.
    const QList<QByteArray> answers = arguments.contains(QStringLiteral("read"))
                                          ? QList<QByteArray>{kReport}
                                          : QList<QByteArray>{};
    done.status = ctl.run(arguments, *m_controller, answers, {}, &wire);
    // Both streams are read after run() has returned, so they hold everything the process wrote.
    done.out = ctl.readAllStandardOutput();
    done.errors = ctl.readAllStandardError();
    return done;
}

void TestQtrvctlLanguage::languageWithoutTexts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("printed");  // the start of standard output
    QTest::addColumn<QByteArrayList>("said"); // standard error's lines, each starting so

    // Only the beginning is compared. The rest of the language list after "en" is never checked,
    // so the rows do not depend on which other languages have texts.
    const QByteArray notice =
        "qtrvctl: There are no texts in \"xx\"; English is used (languages: en";
    // The notice comes before the command runs, and the command still succeeds with status 0.
    QTest::newRow("unknown, the command goes on")
        << QStringList{"--lang", "xx", "--version"} << 0 << QByteArray("qtrvctl 2.0.0\n")
        << QByteArrayList{notice};
    QTest::newRow("unknown, with =")
        << QStringList{"--lang=xx", "read", "--port", kPort, "--timeout", kTimeout, "--no-history"}
        << 0 << QByteArray("acceleration 12.5\n") << QByteArrayList{notice};
    // Two lines are expected on standard error: the notice once, then the error for the unknown
    // command in English, with status 2.
    QTest::newRow("unknown, then English messages")
        << QStringList{"--lang", "xx", "bogus"} << 2 << QByteArray()
        << QByteArrayList{notice, "qtrvctl: Unknown command \"bogus\": use ports, read"};
    QTest::newRow("unknown, then the English help")
        << QStringList{"--lang", "xx", "--help"} << 0 << QByteArray("Usage:\n    qtrvctl ports")
        << QByteArrayList{notice};
    // The newline inside the name is written as the escape \n. A raw newline would split the
    // message into two lines of standard error, and the line count in languageWithoutTexts would
    // then fail.
    QTest::newRow("a quoted name stays on its line")
        << QStringList{"--lang", "x\ny", "--version"} << 0 << QByteArray("qtrvctl 2.0.0\n")
        << QByteArrayList{"qtrvctl: There are no texts in \"x\\ny\"; English is used"};
    // Here --lang is the last argument and has no value after it. It is refused with status 2 and
    // nothing is printed.
    QTest::newRow("no language") << QStringList{"--lang"} << 2 << QByteArray()
                                 << QByteArrayList{"qtrvctl: --lang takes a language: en, "};
    // An empty value after = is refused in the same way as a missing one.
    QTest::newRow("empty language") << QStringList{"--lang=", "--version"} << 2 << QByteArray()
                                    << QByteArrayList{"qtrvctl: --lang takes a language: en, "};
    // An empty `said` list means standard error must be empty: no notice is given for a region of
    // English.
    QTest::newRow("English needs no texts") << QStringList{"--lang", "en_GB", "--version"} << 0
                                            << QByteArray("qtrvctl 2.0.0\n") << QByteArrayList{};
    QTest::newRow("C is English") << QStringList{"--lang", "C", "--version"} << 0
                                  << QByteArray("qtrvctl 2.0.0\n") << QByteArrayList{};
    // A region written with a hyphen is accepted for a language that has texts, and no notice is
    // given.
    QTest::newRow("a region of a language with texts")
        << QStringList{"--lang", "de-AT", "--version"} << 0 << QByteArray("qtrvctl 2.0.0\n")
        << QByteArrayList{};
}

// No language variables are passed, so --lang alone decides the language in these rows.
void TestQtrvctlLanguage::languageWithoutTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, printed);
    QFETCH(QByteArrayList, said);
    const Run done = run(arguments, {});
    QCOMPARE(done.status, status);
    // A prefix check. An empty `printed` therefore accepts any output, and on failure what was
    // printed becomes the message.
    QVERIFY2(done.out.startsWith(printed), done.out.constData());
    QByteArrayList lines = done.errors.split('\n');
    // If standard error ends with a newline, split leaves an empty last element. An empty stream
    // splits to {""}, so after takeLast the list is empty and it matches a row with no lines
    // expected.
    QCOMPARE(lines.takeLast(), QByteArray()); // every line ends
    QCOMPARE(lines.size(), said.size());
    for (qsizetype i = 0; i < said.size(); ++i) {
        QVERIFY2(lines[i].startsWith(said[i]), lines[i].constData());
    }
}

void TestQtrvctlLanguage::scriptsReadTheSameInEveryLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");

    const QStringList readJson{"read", "--port", kPort, "--timeout", kTimeout, "--json"};
    const QStringList readLines{"read", "--port", kPort, "--timeout", kTimeout, "--no-history"};
    const QStringList german{"LANG=de_DE.UTF-8"};
    QTest::newRow("read --json, LANG") << readJson << german;
    // The leading "--lang", "de" pair is removed later to make the English run. Rows that set the
    // language through variables pass their arguments unchanged.
    QTest::newRow("read --json, --lang") << QStringList{"--lang", "de"} + readJson << QStringList{};
    // LC_ALL=fr_FR.UTF-8 together with LANG=C is expected to give the same output as the English
    // run.
    QTest::newRow("read --json, LC_ALL over LANG")
        << readJson << QStringList{"LANG=C", "LC_ALL=fr_FR.UTF-8"};
    // LANGUAGE holds a colon-separated list, and here no language in the list is English.
    QTest::newRow("read --json, LANGUAGE") << readJson << QStringList{"LANGUAGE=pt_BR:ru"};
    QTest::newRow("read, key and value") << readLines << german;
    QTest::newRow("read, key and value, --lang")
        << QStringList{"--lang", "zh_CN"} + readLines << QStringList{};
    QTest::newRow("ports --json") << QStringList{"ports", "--json"} << german;
    QTest::newRow("ports --json, --lang")
        << QStringList{"--lang", "pl", "ports", "--json"} << QStringList{};
    QTest::newRow("history --json") << QStringList{"history", "--json"} << german;
    QTest::newRow("history --json, --lang")
        << QStringList{"--lang", "it", "history", "--json"} << QStringList{};
}

void TestQtrvctlLanguage::scriptsReadTheSameInEveryLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    // A history with an entry to list: a read recorded in English.
    const Run recorded = run({"read", "--port", kPort, "--timeout", kTimeout}, {});
    QCOMPARE(recorded.status, 0);

    // Example: {"--lang", "de", "read", ...} becomes {"read", ...}, the same command with no
    // language chosen.
    QStringList english = arguments;
    if (english.first() == QLatin1String("--lang")) {
        english = english.mid(2);
    }
    const Run inEnglish = run(english, {});
    const Run translated = run(arguments, environment);
    QCOMPARE(inEnglish.status, 0);
    // Requiring some output keeps two empty outputs from passing the comparison below.
    QVERIFY(!inEnglish.out.isEmpty());
    QCOMPARE(translated.status, inEnglish.status);
    // The output must match byte for byte, so no key, value or JSON text may be translated.
    QCOMPARE(translated.out, inEnglish.out);
    // A locale that writes decimal commas would print 12,5. Checking for the values with a dot
    // catches that even if the English run changed as well.
    if (english.first() == QLatin1String("read")) {
        QVERIFY2(translated.out.contains("12.5") && translated.out.contains("50.25"),
                 translated.out.constData());
    }
}

QTEST_GUILESS_MAIN(TestQtrvctlLanguage)
#include "test_qtrvctl_language.moc"
