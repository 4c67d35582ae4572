// qtrvctl and the tune history, the real binary against a controller played on a
// pseudo-terminal: what read and write record, history references, the history listing, diff
// and its exit status, --no-history, and a history that cannot be written.
#include "history_file.h"
#include "qtrvctl_process.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the qtrvctl binary through QtrvctlProcess against a PtyPair whose slave path is passed as
// --port, feeding one scripted controller report for each read request and capturing stdout,
// stderr and the bytes sent to the controller. Each test gets a fresh pseudo-terminal and an
// emptied data folder from init. History is seeded directly with history::Append and inspected
// with history::Read at historyPath(). Because of this, what qtrvctl writes can be checked against
// exactly what the test put there.
const QByteArray kReport = "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";
const QString kTimeout = QStringLiteral("10");

// Varies only acceleration and the eighth field, so tune(100) equals what kReport is read as,
// which the first test confirms.
TuningParameters tune(float accel, bool ebrake = false) {
    return TuningParameters{accel, 95, 120, 100, 10, 50, true, ebrake, false};
}

} // namespace

class TestQtrvctlHistory : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void readAndWriteRecordTheirTunes();
    void undoesASaveByReference();
    void listsTheHistory();
    void diffsTwoSources_data();
    void diffsTwoSources();
    void noHistoryRecordsNothing();
    void anUnwritableHistoryIsSaidAndTheStatusStays();

  private:
    // Runs qtrvctl to its end; `answers` are sent, one for each read request it makes.
    int run(const QStringList& arguments, const QList<QByteArray>& answers = {},
            const QByteArray& input = {});
    // Writes into m_runtime and returns the full path, or an empty QString if opening fails or
    // fewer bytes were written; an existing file of the same name is overwritten.
    QString writeFile(const QString& name, const QByteArray& contents);
    // Appends straight to the history file as program "test" on the pseudo-terminal's device at
    // port 0, stamped now in UTC; any message from Append fails the test.
    void addEntry(history::Kind kind, const TuningParameters& settings,
                  std::optional<TuningParameters> before = std::nullopt);
    QString historyPath() const { return m_data.filePath("qtrv/history.jsonl"); }

    // Passed to QtrvctlProcess as its second argument; it holds the written source files, and diff
    // tests run from it so relative names resolve there.
    QTemporaryDir m_runtime;
    QTemporaryDir m_data; // XDG_DATA_HOME of qtrvctl
    std::unique_ptr<PtyPair> m_controller;
    QByteArray m_out;
    QByteArray m_errors;
    QByteArray m_wire;  // what reached the controller
    // Usually m_data's path, but a test may point it elsewhere, so init resets it.
    QString m_dataHome; // XDG_DATA_HOME of qtrvctl
};

void TestQtrvctlHistory::init() {
    m_controller = std::make_unique<PtyPair>();
    // Removing the folder also removes the folder itself, so it is recreated next; without this,
    // entries from the previous test (or data row) would leak into this one.
    QDir(m_data.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_data.path()));
    m_dataHome = m_data.path();
}

void TestQtrvctlHistory::cleanup() {
    m_controller.reset();
}

int TestQtrvctlHistory::run(const QStringList& arguments, const QList<QByteArray>& answers,
                            const QByteArray& input) {
    QtrvctlProcess ctl(QStringLiteral(QTRVCTL_PATH), m_runtime.path(), m_dataHome);
    // Each call replaces m_out, m_errors and m_wire, so checks always see only the latest run; the
    // empty-wire check after the refused write depends on this.
    const int status = ctl.run(arguments, *m_controller, answers, input, &m_wire);
    m_out = ctl.readAllStandardOutput();
    m_errors = ctl.readAllStandardError();
    return status;
}

QString TestQtrvctlHistory::writeFile(const QString& name, const QByteArray& contents) {
    QFile file(m_runtime.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        return {};
    }
    return file.fileName();
}

void TestQtrvctlHistory::addEntry(history::Kind kind, const TuningParameters& settings,
                                  std::optional<TuningParameters> before) {
    QCOMPARE(history::Append(historyPath(), {QDateTime::currentDateTimeUtc(), "test",
                                             m_controller->slavePath(), 0, kind, settings, before}),
             QString());
}

void TestQtrvctlHistory::readAndWriteRecordTheirTunes() {
    const QString port = m_controller->slavePath();
    // The second identical read adds no entry, since only three are found below: the read, the
    // save and the read-back.
    QCOMPARE(run({"read", "--port", port, "--timeout", kTimeout}, {kReport}), 0);
    QCOMPARE(run({"read", "--port", port, "--timeout", kTimeout}, {kReport}), 0); // the same
    // The first answer is the state before writing and the second is the read-back, which still
    // shows 100 against the 150 sent.
    QCOMPARE(run({"write", "--port", port, "--timeout", kTimeout, "--verify", "acceleration=150"},
                 {kReport, kReport}),
             5); // the read-back differs
    const history::Contents contents = history::Read(historyPath());
    QCOMPARE(contents.skipped, 0);
    QCOMPARE(contents.entries.size(), 3);
    const history::Entry& read = contents.entries[0];
    QCOMPARE(read.kind, history::Kind::Read);
    QCOMPARE(read.program, QStringLiteral("qtrvctl"));
    QCOMPARE(read.device, port);
    QCOMPARE(read.settings, tune(100));
    const history::Entry& saved = contents.entries[1];
    QCOMPARE(saved.kind, history::Kind::Saved);
    QCOMPARE(saved.settings, tune(150));
    QCOMPARE(saved.before, std::optional(tune(100)));
    const history::Entry& readBack = contents.entries[2];
    QCOMPARE(readBack.kind, history::Kind::ReadBack);
    QCOMPARE(readBack.settings, tune(100));
}

void TestQtrvctlHistory::undoesASaveByReference() {
    // The last save's before-state is tune(120) with the eighth flag clear, unlike the currently
    // held values.
    addEntry(history::Kind::Saved, tune(150, true), tune(120));
    addEntry(history::Kind::Read, tune(150, true));
    const QByteArray held = "P,00150,00095,00120,00100,00010,00050,00001,00001,00000,\r";
    // The controller first reports the held values, then a read-back matching the sent 120, so
    // verification passes with status 0.
    QCOMPARE(run({"write", "--port", m_controller->slavePath(), "--timeout", kTimeout, "--verify",
                  "@before-last-save"},
                 {held, "P,00120,00095,00120,00100,00010,00050,00001,00000,00000,\r"}),
             0);
    // The sent frame carries the before-state, acceleration 120 and the eighth flag 0, not the
    // latest read.
    QVERIFY(m_wire.contains("S,00120,00095,00120,00100,00010,00050,00001,00000,00000,\r"));
    // A reference that names no entry sends nothing.
    QCOMPARE(run({"write", "--port", m_controller->slavePath(), "@40"}), 2);
    QVERIFY2(m_errors.contains("@40: the history holds"), m_errors.constData());
    // Status 2 and nothing sent show the reference is checked before anything reaches the port.
    QCOMPARE(m_wire, QByteArray());
}

void TestQtrvctlHistory::listsTheHistory() {
    addEntry(history::Kind::Read, tune(100));
    addEntry(history::Kind::Saved, tune(150), tune(100));
    { // a damaged line among them
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("{\"format\":\"qtrv-history\",\"time\":\n");
    }
    // Newest entry, on another device at port 2, so the listing must show its port and number it
    // separately.
    QCOMPARE(history::Append(historyPath(), {QDateTime::currentDateTimeUtc(), "test", "other", 2,
                                             history::Kind::Read, tune(7), std::nullopt}),
             QString());
    QCOMPARE(run({"history"}), 0);
    const QList<QByteArray> lines = m_out.trimmed().split('\n');
    // Newest comes first and numbering restarts per device: the other device's read is @1, then
    // this device's save @1 and read @2; the damaged line is not listed but is counted on stderr.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith("@1  ") && lines[0].contains("other  port 2  read from QTRV"));
    QVERIFY(lines[1].startsWith("@1  ") && lines[1].contains("saved (test)"));
    QVERIFY(lines[1].contains("acceleration=150 "));
    QVERIFY(lines[2].startsWith("@2  ") && lines[2].contains("read from QTRV"));
    QVERIFY2(m_errors.contains("1 damaged or foreign line(s)"), m_errors.constData());

    // Filtering to this device and keeping one entry leaves only the save, whose JSON also carries
    // the before-values.
    QCOMPARE(run({"history", "--device", m_controller->slavePath(), "-n", "1", "--json"}), 0);
    const QJsonArray array = QJsonDocument::fromJson(m_out).array();
    QCOMPARE(array.size(), 1);
    QCOMPARE(array[0]["kind"].toString(), QStringLiteral("saved"));
    QCOMPARE(array[0]["before"]["acceleration"].toInt(), 100);
    QCOMPARE(run({"history", "-n", "0"}), 2);
}

void TestQtrvctlHistory::diffsTwoSources_data() {
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("printed");
    const QList<QByteArray> none;
    // Status is 0 when equal, 1 when different, and 2 on an unusable source, in which case nothing
    // is printed on stdout.
    QTest::newRow("equal files") << QStringList{"a.json", "a.json"} << none << 0 << QByteArray();
    // b.json changes acceleration 120 to 150 and tps_reverse true to false; lines follow the key
    // order, and only some changes get the riding warning.
    QTest::newRow("files differ, in the keys' order")
        << QStringList{"a.json", "b.json"} << none << 1
        << QByteArray("acceleration 120 150\ntps_reverse true false  (check before riding)\n");
    QTest::newRow("Ebrake Cut turned off is marked")
        << QStringList{"a.json", "off.json"} << none << 1
        << QByteArray("ebrake_cut_off false true  (check before riding)\n");
    // The mark depends on direction: the same key changing the other way is printed without it.
    QTest::newRow("Ebrake Cut turned on is not") << QStringList{"off.json", "a.json"} << none << 1
                                                 << QByteArray("ebrake_cut_off true false\n");
    QTest::newRow("a key one file leaves out")
        << QStringList{"a.json", "part.json"} << none << 1
        << QByteArray("acceleration 120 (not given)\ndeceleration 95 (not given)\n"
                      "turning 120 (not given)\nmax_output 100 (not given)\n"
                      "min_output 10 (not given)\nlfb_threshold 50 (not given)\n"
                      "tps_reverse true (not given)\ncalibrate_g false (not given)\n");
    // "-" reads the `a` bytes given as input, and @1 is the single seeded save, tune(150), so only
    // acceleration differs.
    QTest::newRow("standard input and a reference")
        << QStringList{"-", "@1"} << none << 1 << QByteArray("acceleration 120 150\n");
    QTest::newRow("before the last save")
        << QStringList{"@before-last-save", "a.json"} << none << 0 << QByteArray();
    // The controller is read once, and kReport's acceleration of 100 is the only difference from
    // a.json.
    QTest::newRow("the controller now")
        << QStringList{"controller", "a.json"} << QList<QByteArray>{kReport} << 1
        << QByteArray("acceleration 100 120\n");
    QTest::newRow("a missing file")
        << QStringList{"a.json", "none.json"} << none << 2 << QByteArray();
    QTest::newRow("a reference past the oldest")
        << QStringList{"@9", "a.json"} << none << 2 << QByteArray();
    QTest::newRow("one source") << QStringList{"a.json"} << none << 2 << QByteArray();
    QTest::newRow("standard input twice") << QStringList{"-", "-"} << none << 2 << QByteArray();
}

void TestQtrvctlHistory::diffsTwoSources() {
    QFETCH(QStringList, sources);
    QFETCH(QList<QByteArray>, answers);
    QFETCH(int, status);
    QFETCH(QByteArray, printed);
    const QByteArray a = R"({"acceleration": 120, "deceleration": 95, "turning": 120,
        "max_output": 100, "min_output": 10, "lfb_threshold": 50, "tps_reverse": true,
        "ebrake_cut_off": false, "calibrate_g": false})";
    writeFile("a.json", a);
    // Replacing "120, \"dec" alters only acceleration, since turning's 120 is followed by
    // max_output; "true" occurs only in tps_reverse.
    writeFile("b.json", QByteArray(a).replace("120, \"dec", "150, \"dec").replace("true", "false"));
    writeFile("part.json", R"({"ebrake_cut_off": false})");
    writeFile("off.json",
              QByteArray(a).replace("\"ebrake_cut_off\": false", "\"ebrake_cut_off\": true"));
    // init has emptied the history before each data row, so this save is its only entry: @1 is
    // tune(150), and its before-state tune(120) equals a.json.
    addEntry(history::Kind::Saved, tune(150), tune(120));
    QDir::setCurrent(m_runtime.path());
    QCOMPARE(run(QStringList{"diff", "--port", m_controller->slavePath(), "--timeout", kTimeout} +
                     sources,
                 answers, a),
             status);
    QCOMPARE(m_out, printed);
    // stderr must be silent for statuses 0 and 1 and carry the error for status 2.
    QCOMPARE(m_errors.isEmpty(), status != 2);
}

void TestQtrvctlHistory::noHistoryRecordsNothing() {
    QCOMPARE(
        run({"read", "--port", m_controller->slavePath(), "--timeout", kTimeout, "--no-history"},
            {kReport}),
        0);
    // The data folder was emptied by init, so any file here could only come from this run.
    QVERIFY(!QFile::exists(historyPath()));
}

void TestQtrvctlHistory::anUnwritableHistoryIsSaidAndTheStatusStays() {
    // A plain file where the history's folder should be: not even root can write there.
    writeFile("blocked", "");
    // XDG_DATA_HOME now names a plain file, so the history folder cannot be made below it.
    m_dataHome = m_runtime.filePath("blocked");
    QCOMPARE(run({"write", "--port", m_controller->slavePath(), "--timeout", kTimeout, "--verify",
                  "acceleration=100"},
                 {kReport, kReport}),
             0);
    // The failure is reported once per run and does not change the write's own status or success
    // message.
    QCOMPARE(m_errors.count("History not kept: "), 1);
    QVERIFY2(m_errors.contains("Save was successful! QTRV holds the values sent."),
             m_errors.constData());
}

QTEST_GUILESS_MAIN(TestQtrvctlHistory)
#include "test_qtrvctl_history.moc"
