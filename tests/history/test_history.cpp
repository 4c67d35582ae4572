// The tune history file: lines that survive a kill and concurrent writers,
// damaged lines skipped and counted, trimming and rolling over to the newest,
// each device's newest entry remembered, the once-said message when it cannot
// be written, the background recorder, and the references that name entries.
#include "history_background.h"
#include "history_recorder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Registers TuningParameters with Qt's meta-type system so it can be stored in a QVariant.
Q_DECLARE_METATYPE(TuningParameters)

namespace {

// Only the acceleration and the seventh field, the tps switch, vary. Two tunes built here differ
// only where those differ, which the tests that leave out repeated reports rely on.
TuningParameters tune(float accel, bool tps = false) {
    return TuningParameters{accel, 100, 100, 100, 0, 33, tps, false, false};
}

// Every entry made here has the current UTC time, program "test", port 1 and no earlier settings.
history::Entry entry(const QString& device, float accel, history::Kind kind = history::Kind::Read) {
    return {QDateTime::currentDateTimeUtc(),
            QStringLiteral("test"),
            device,
            1,
            kind,
            tune(accel),
            std::nullopt};
}

// A missing file gives an empty list, so an older file that is absent counts as 0 lines. Only one
// trailing empty element is dropped, so a last line without its newline is still counted.
QList<QByteArray> linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Appends `count` entries, accelerations first, first + 1, ...; in a child
// process, which ends when done.
pid_t appendInChild(const QString& path, const QString& device, int first, int count) {
    // The child uses _exit so it does not run the test process's exit handlers or Qt teardown. It
    // stops with status 1 at the first append that returns an error.
    const pid_t child = fork();
    if (child == 0) {
        for (int i = 0; i < count; ++i) {
            if (!history::Append(path, entry(device, static_cast<float>(first + i))).isEmpty()) {
                _exit(1);
            }
        }
        _exit(0);
    }
    return child;
}

// True only when the child exited normally with status 0. A child killed by a signal counts as a
// failure.
bool exitedWell(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writes `count` entries of `device` straight into `path`, as an earlier
// version left its one file, accelerations first, first + 1, ...
bool writeLines(const QString& path, const QString& device, int first, int count) {
    // Writing straight to the file skips Append's trimming and rollover, so the file can hold more
    // than kKept lines. With count 0 it still creates an empty file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::Append)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        file.write(history::EntryLine(entry(device, static_cast<float>(first + i))));
    }
    // A failed write is remembered in error(), so one check at the end covers every line.
    return file.error() == QFileDevice::NoError;
}

// How many entries of `device` the history shows.
qsizetype entriesOf(const QString& path, const QString& device) {
    // Counts what Read shows, which can span the current file and its older file.
    return history::NewestFirst(history::Read(path).entries, device).size();
}

} // namespace

// init() replaces m_dir for every function and every row, so each starts with no history. The path
// points into a qtrv subfolder that does not exist yet, so Append must create it.
class TestHistory : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void anEntryReadsBackAsWritten();
    void skipsAndCountsDamagedLines_data();
    void skipsAndCountsDamagedLines();
    void readsWhatToCheckBeforeRiding_data();
    void readsWhatToCheckBeforeRiding();
    void aKillDuringAppendsLosesAtMostOneLine();
    void twoWritersLeaveWholeLines_data();
    void twoWritersLeaveWholeLines();
    void trimmingKeepsTheNewest();
    void appendingPastTheLimitTrims();
    void anOldBigFileLoadsAndIsRolledOver();
    void anUnwritableFolderIsSaidOnce();
    void aReportEqualToTheNewestIsNotRecordedAgain();
    void findsTheNewestEntryOfADeviceFarBack();
    void theNewestIsRememberedFromFarBack();
    void whatOthersAppendIsTakenIn_data();
    void whatOthersAppendIsTakenIn();
    void theBackgroundRecorderWritesAllQueued();
    void theBackgroundRecorderSaysTheFirstFailureOnce();
    void resolvesReferences_data();
    void resolvesReferences();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestHistory::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("qtrv/history.jsonl"));
}

void TestHistory::anEntryReadsBackAsWritten() {
    // The settings have a fractional value, a negative zero and switches that differ from
    // `before`, so the round trip checks each of these.
    history::Entry saved{
        QDateTime::fromString(QStringLiteral("2026-12-12T19:20:01.123Z"), Qt::ISODateWithMs),
        QStringLiteral("qtrvctl"),
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"),
        3,
        history::Kind::Saved,
        TuningParameters{150, 95.5f, 130, 100, -0.0f, 50, true, false, true},
        tune(120)};
    // Append returns an empty string on success and a message on failure.
    QCOMPARE(history::Append(m_path, saved), QString());
    const QByteArray line = linesOf(m_path).value(0);
    // The time is written back with its milliseconds and the Z suffix.
    QVERIFY(line.contains(R"("time":"2026-12-12T19:20:01.123Z")"));
    QVERIFY(line.contains(R"("acceleration":150)"));
    QVERIFY(line.contains(R"("kind":"saved")"));
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.skipped, 0);
    QCOMPARE(read.entries.size(), 1);
    const history::Entry& back = read.entries.first();
    QCOMPARE(back.time, saved.time);
    QCOMPARE(back.program, saved.program);
    QCOMPARE(back.device, saved.device);
    QCOMPARE(back.port, 3);
    QCOMPARE(back.kind, history::Kind::Saved);
    QCOMPARE(back.settings, saved.settings);
    QCOMPARE(back.before, saved.before);
    // A negative zero keeps its sign, as the settings file keeps it.
    QVERIFY(std::signbit(back.settings.MinOutput));
    // TPS went from Normal to Reverse: the line says so.
    QVERIFY(line.contains(R"(,"check_before_riding":["tps_reverse"],"device":)"));
}

void TestHistory::readsWhatToCheckBeforeRiding_data() {
    QTest::addColumn<QByteArray>("field");  // spliced in before "device"; empty: none
    QTest::addColumn<bool>("read");         // the line is an entry
    QTest::addColumn<QList<int>>("checks"); // what it says to check, by setting
    QTest::addColumn<bool>("sameLine");     // written again, it is the same line
    QTest::newRow("a line from before the field") << QByteArray() << true << QList<int>{} << true;
    // 6 and 7 are the positions of the tps and ebrake switches among the nine fields that tune()
    // fills, counting from zero.
    QTest::newRow("TPS") << QByteArray(R"("check_before_riding":["tps_reverse"],)") << true
                         << QList<int>{6} << true;
    QTest::newRow("both") << QByteArray(
                                 R"("check_before_riding":["tps_reverse","ebrake_cut_off"],)")
                          << true << QList<int>{6, 7} << true;
    // The unknown text is dropped, so the line is still read. Written again without "horn", it no
    // longer matches the original.
    QTest::newRow("a text it does not know is passed over")
        << QByteArray(R"("check_before_riding":["horn","ebrake_cut_off"],)") << true
        << QList<int>{7} << false;
    QTest::newRow("an empty list")
        << QByteArray(R"("check_before_riding":[],)") << true << QList<int>{} << false;
    // A field of the wrong type rejects the whole line, not just the field.
    QTest::newRow("not a list") << QByteArray(R"("check_before_riding":"tps_reverse",)") << false
                                << QList<int>{} << false;
    QTest::newRow("a number in the list")
        << QByteArray(R"("check_before_riding":[6],)") << false << QList<int>{} << false;
}

// The keys are in sorted order and the field goes between "before" and "device", where it falls in
// that order. That is why a line carrying exactly the known checks is written back unchanged.
void TestHistory::readsWhatToCheckBeforeRiding() {
    QFETCH(QByteArray, field);
    QFETCH(bool, read);
    QFETCH(QList<int>, checks);
    QFETCH(bool, sameLine);
    // In `before` both switches are off and in `settings` both are on. The rewrite below therefore
    // lists both checks.
    const std::string line =
        R"({"before":{"acceleration":120,"calibrate_g":false,"deceleration":100,)"
        R"("ebrake_cut_off":false,"lfb_threshold":33,"max_output":100,"min_output":0,)"
        R"("tps_reverse":false,"turning":100},)" +
        field.toStdString() +
        R"("device":"sim","format":"qtrv-history","kind":"saved","port":1,)"
        R"("program":"qtrv","settings":{"acceleration":120,"calibrate_g":false,)"
        R"("deceleration":100,"ebrake_cut_off":true,"lfb_threshold":33,"max_output":100,)"
        R"("min_output":0,"tps_reverse":true,"turning":100},"time":"2026-12-12T19:20:01.123Z"})"
        "\n";
    const auto entry = history::ParseEntryLine(line);
    QCOMPARE(entry.has_value(), read);
    if (!entry) {
        return;
    }
    QCOMPARE(QList<int>(entry->ridingChecks.begin(), entry->ridingChecks.end()), checks);
    QCOMPARE(history::EntryLineText(*entry) == line, sameLine);
    // Whatever a line says, the Qt face writes what the save changed: both switches here.
    const QByteArray again = history::EntryLine(history::FromLineEntry(*entry));
    QVERIFY2(again.contains(R"("check_before_riding":["tps_reverse","ebrake_cut_off"],)"),
             again.constData());
}

void TestHistory::skipsAndCountsDamagedLines_data() {
    QTest::addColumn<QByteArray>("line");
    // trimmed() removes the trailing newline, so each row appends its own.
    const QByteArray whole = history::EntryLine(entry(QStringLiteral("sim"), 7)).trimmed();
    QTest::newRow("cut short") << whole.left(whole.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x01\xff garbage");
    QTest::newRow("another program's object") << QByteArray(R"({"level":"info","msg":"hi"})");
    QTest::newRow("no format") << QByteArray(whole).replace("\"format\":\"qtrv-history\",", "");
    QTest::newRow("unknown kind") << QByteArray(whole).replace("read from QTRV", "guessed");
    QTest::newRow("a setting missing") << QByteArray(whole).replace(",\"turning\":100", "");
    QTest::newRow("a setting misnamed") << QByteArray(whole).replace("\"turning\"", "\"turn\"");
    QTest::newRow("a switch as a number")
        << QByteArray(whole).replace("\"tps_reverse\":false", "\"tps_reverse\":0");
    QTest::newRow("bad time") << QByteArray(whole).replace("\"time\":\"", "\"time\":\"x");
    QTest::newRow("an array") << QByteArray("[1,2,3]");
    // 200 KiB on one line, far beyond the size of a real entry.
    QTest::newRow("longer than any entry") << QByteArray(200 * 1024, 'x');
}

// The file holds a good entry, the damaged line twice, then a second good entry. Read gives 2
// entries and 2 skipped lines.
void TestHistory::skipsAndCountsDamagedLines() {
    QFETCH(QByteArray, line);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(history::EntryLine(entry(QStringLiteral("sim"), 1)));
    file.write(line + '\n');
    file.write(line + '\n');
    file.write(history::EntryLine(entry(QStringLiteral("sim"), 2)));
    file.close();
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.skipped, 2);
    QCOMPARE(read.entries.size(), 2);
    // entries[1] is the second good line, written with acceleration 2.
    QCOMPARE(read.entries[1].settings.Accel, 2.0f);
    // A damaged last line without its end is not joined to the next entry.
    QVERIFY(file.open(QIODevice::Append));
    file.write(line);
    file.close();
    // Append has to start on a new line. The result is 3 entries and 3 skipped lines: the two
    // earlier damaged lines plus the unterminated one.
    QCOMPARE(history::Append(m_path, entry(QStringLiteral("sim"), 3)), QString());
    QCOMPARE(history::Read(m_path).entries.size(), 3);
    QCOMPARE(history::Read(m_path).skipped, 3);
}

void TestHistory::aKillDuringAppendsLosesAtMostOneLine() {
    QCOMPARE(history::Append(m_path, entry(QStringLiteral("sim"), 0)), QString());
    // Entry 0 is in the file first. The child then appends 1, 2, and so on up to a million, so it
    // is still writing when it is killed.
    const pid_t child = appendInChild(m_path, QStringLiteral("sim"), 1, 1000000);
    // Killed while it appends, as soon as a few hundred lines are there.
    QTRY_VERIFY_WITH_TIMEOUT(linesOf(m_path).size() > 300, 10000);
    QCOMPARE(kill(child, SIGKILL), 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // Confirms the child was killed, not that it finished on its own.
    QVERIFY(WIFSIGNALED(status));
    const QList<QByteArray> lines = linesOf(m_path);
    const history::Contents read = history::Read(m_path);
    // Only the line cut by the kill may be damaged.
    QVERIFY(read.skipped <= 1);
    QVERIFY(read.entries.size() >= lines.size() - 1);
    // The entries are those appended, in order, none missing before the last.
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        // Entries are in order and none are missing, so entry i has acceleration i.
        QCOMPARE(read.entries[i].settings.Accel, static_cast<float>(i));
    }
    // And the history goes on.
    QCOMPARE(history::Append(m_path, entry(QStringLiteral("sim"), -1)), QString());
    QCOMPARE(history::Read(m_path).entries.last().settings.Accel, -1.0f);
}

void TestHistory::twoWritersLeaveWholeLines_data() {
    QTest::addColumn<int>("already"); // entries in the history before the two begin
    QTest::newRow("an empty history") << 0;
    // The two cross a rollover: the full file becomes the older one while they
    // append.
    QTest::newRow("a full history") << history::kKept;
}

void TestHistory::twoWritersLeaveWholeLines() {
    QFETCH(int, already);
    // With already = 0 this creates an empty file, and no older file exists afterwards.
    QVERIFY(writeLines(m_path, QStringLiteral("old"), 0, already));
    const pid_t first = appendInChild(m_path, QStringLiteral("one"), 0, 1000);
    const pid_t second = appendInChild(m_path, QStringLiteral("two"), 0, 1000);
    QVERIFY(exitedWell(first));
    QVERIFY(exitedWell(second));
    const QString older = history::OlderPath(m_path);
    // An older file exists only when a rollover happened, which is only in the full row.
    QCOMPARE(QFile::exists(older), already > 0);
    // The line count across both files shows that no line was lost or written twice during the
    // rollover.
    QCOMPARE(linesOf(older).size() + linesOf(m_path).size(), already + 2000);
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.skipped, 0);
    // Read shows at most kKept entries: 2000 with an empty start, and kKept in the full row, where
    // the "old" entries are the ones hidden.
    QCOMPARE(read.entries.size(), std::min(already + 2000, history::kKept));
    for (const QString& device : {QStringLiteral("one"), QStringLiteral("two")}) {
        // The entries come newest first, so own[0] has 999 and own[999] has 0. Both writers' lines
        // are whole and in the order each wrote them.
        const QList<history::Entry> own = history::NewestFirst(read.entries, device);
        QCOMPARE(own.size(), 1000);
        for (qsizetype i = 0; i < own.size(); ++i) {
            QCOMPARE(own[i].settings.Accel, static_cast<float>(999 - i));
        }
    }
}

// Thirty entries, 0 to 29. Trimming to 10 must keep 20 to 29.
void TestHistory::trimmingKeepsTheNewest() {
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(history::Append(m_path, entry(QStringLiteral("sim"), static_cast<float>(i))),
                 QString());
    }
    QCOMPARE(history::Trim(m_path, 10), QString());
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.entries.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(read.entries[i].settings.Accel, static_cast<float>(20 + i));
    }
    // A second trim has nothing to remove and still reports success.
    QCOMPARE(history::Trim(m_path, 10), QString()); // nothing more to take away
    QCOMPARE(history::Read(m_path).entries.size(), 10);
}

void TestHistory::appendingPastTheLimitTrims() {
    // A file already at the limit, then more: the file is trimmed as it grows,
    // and a reader sees the newest kKept.
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < history::kKept; ++i) {
        file.write(history::EntryLine(entry(QStringLiteral("sim"), static_cast<float>(i))));
    }
    file.close();
    const int more = 400;
    for (int i = 0; i < more; ++i) {
        QCOMPARE(history::Append(
                     m_path, entry(QStringLiteral("sim"), static_cast<float>(history::kKept + i))),
                 QString());
    }
    // Fewer lines than kKept + 400 remain, which shows that Append trimmed the file as it grew.
    QVERIFY(linesOf(m_path).size() < history::kKept + more);
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.entries.size(), history::kKept);
    // The 400 new entries pushed out accelerations 0 to 399, so the oldest one shown is 400.
    QCOMPARE(read.entries.first().settings.Accel, static_cast<float>(more));
    QCOMPARE(read.entries.last().settings.Accel, static_cast<float>(history::kKept + more - 1));
}

void TestHistory::anOldBigFileLoadsAndIsRolledOver() {
    // One file over the limit, as an earlier version could leave it between its
    // trims.
    const int over = 500;
    // One file with kKept + 500 lines. Read still shows only the newest kKept, starting at
    // acceleration 500.
    QVERIFY(writeLines(m_path, QStringLiteral("old"), 0, history::kKept + over));
    history::Contents read = history::Read(m_path);
    QCOMPARE(read.entries.size(), history::kKept);
    QCOMPARE(read.entries.first().settings.Accel, static_cast<float>(over));
    // Appends roll it over, whole, within a few hundred entries.
    const QString older = history::OlderPath(m_path);
    int appended = 0;
    // The loop appends until the older file appears, with a cap of 400 appends so a missing
    // rollover fails the test.
    while (!QFile::exists(older) && appended < 400) {
        QCOMPARE(
            history::Append(m_path, entry(QStringLiteral("new"), static_cast<float>(appended))),
            QString());
        ++appended;
    }
    QVERIFY(QFile::exists(older));
    // The total line count across both files shows the rollover kept every line.
    QCOMPARE(linesOf(older).size() + linesOf(m_path).size(), history::kKept + over + appended);
    read = history::Read(m_path);
    QCOMPARE(read.entries.size(), history::kKept);
    // Each append hides one more old entry, so the oldest one shown is over + appended.
    QCOMPARE(read.entries.first().settings.Accel, static_cast<float>(over + appended));
    QCOMPARE(read.entries.last().device, QStringLiteral("new"));
    QCOMPARE(read.entries.last().settings.Accel, static_cast<float>(appended - 1));
    // References count the entries shown, across the two files.
    const int shownOld = history::kKept - appended;
    const auto resolved = [&](int n) {
        return history::Resolve(QStringLiteral("@%1").arg(n), QStringLiteral("old"), m_path);
    };
    // @1 is the newest "old" entry, the last one written: kKept + over - 1.
    QCOMPARE(resolved(1).settings->Accel, static_cast<float>(history::kKept + over - 1));
    QCOMPARE(resolved(shownOld).settings->Accel, static_cast<float>(over + appended));
    // One past the last entry shown is refused, even though older "old" lines are still in the
    // files.
    QCOMPARE(resolved(shownOld + 1).error,
             QStringLiteral("the history holds %1 entries for old, not @%2")
                 .arg(shownOld)
                 .arg(shownOld + 1));
    // Once the newer file holds kKept entries of its own, the next rollover takes
    // the old lines away: the files hold the newest entries only.
    QVERIFY(writeLines(m_path, QStringLiteral("later"), 0, history::kKept));
    const QByteArray oldStart = linesOf(older).value(0);
    for (int i = 0; i < 400 && linesOf(older).value(0) == oldStart; ++i) {
        QCOMPARE(history::Append(m_path, entry(QStringLiteral("new"), 0)), QString());
    }
    const QList<QByteArray> kept = linesOf(older) + linesOf(m_path);
    // After that rollover no "old" line remains, and the two files together hold fewer than 2 *
    // kKept lines.
    QVERIFY(kept.size() < 2 * history::kKept);
    QVERIFY(!std::any_of(kept.begin(), kept.end(),
                         [](const QByteArray& line) { return line.contains("\"old\""); }));
    read = history::Read(m_path);
    QCOMPARE(read.entries.size(), history::kKept);
    QCOMPARE(read.skipped, 0);
}

void TestHistory::anUnwritableFolderIsSaidOnce() {
    // A plain file where the folder should be: no one, not even root, can write
    // there.
    QFile blocker(m_dir->filePath(QStringLiteral("qtrv")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    history::Recorder recorder(QStringLiteral("test"), m_path);
    // Only the first failure returns the message.
    const QString first = recorder.recordRead(QStringLiteral("sim"), 1, tune(1));
    QVERIFY2(first.startsWith(QStringLiteral("History not kept: ")), qPrintable(first));
    QVERIFY(first.endsWith(QLatin1Char('.')));
    // Later failures, for saves and read-backs as well, return an empty string.
    QCOMPARE(recorder.recordSave(QStringLiteral("sim"), 1, tune(2), tune(1)), QString());
    QCOMPARE(recorder.recordReadBack(QStringLiteral("sim"), 1, tune(2)), QString());
}

void TestHistory::aReportEqualToTheNewestIsNotRecordedAgain() {
    history::Recorder recorder(QStringLiteral("test"), m_path);
    // The sequence is a:1 kept, b:2 kept, a:1 left out, b:1 kept because b's newest is 2, and a:1
    // with tps on kept. That makes 4 entries.
    recorder.recordRead(QStringLiteral("a"), 1, tune(1));
    recorder.recordRead(QStringLiteral("b"), 2, tune(2));
    recorder.recordRead(QStringLiteral("a"), 1, tune(1)); // a's newest: left out
    recorder.recordRead(QStringLiteral("b"), 2,
                        tune(1)); // differs from b's newest
    recorder.recordRead(QStringLiteral("a"), 1, tune(1, true));
    QCOMPARE(history::Read(m_path).entries.size(), 4);
    // With keeping off, the save is not written.
    recorder.setKept(false);
    recorder.recordSave(QStringLiteral("a"), 1, tune(5), tune(1));
    QCOMPARE(history::Read(m_path).entries.size(), 4);
}

void TestHistory::findsTheNewestEntryOfADeviceFarBack() {
    QCOMPARE(history::Append(m_path, entry(QStringLiteral("far"), 42)), QString());
    for (int i = 0; i < 600; ++i) { // well past one read from the end
        history::Append(m_path, entry(QStringLiteral("near"), static_cast<float>(i)));
    }
    // far's only entry lies behind 600 newer lines and must still be found.
    const auto newest = history::Newest(m_path, QStringLiteral("far"));
    QVERIFY(newest);
    QCOMPARE(newest->settings.Accel, 42.0f);
    QCOMPARE(history::Newest(m_path, QStringLiteral("near"))->settings.Accel, 599.0f);
    // A device with no entry gives an empty result.
    QVERIFY(!history::Newest(m_path, QStringLiteral("none")));
}

// far's newest entry, 42, sits behind a damaged 200 KiB line and 600 entries for near.
void TestHistory::theNewestIsRememberedFromFarBack() {
    QCOMPARE(history::Append(m_path, entry(QStringLiteral("far"), 42)), QString());
    { // a line longer than any entry between
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray(200 * 1024, 'x') + '\n');
    }
    QVERIFY(writeLines(m_path, QStringLiteral("near"), 0,
                       600)); // well past one read from the end
    history::Recorder recorder(QStringLiteral("test"), m_path);
    // A result of 42 for far and 599 for near matches each device's newest entry, so neither is
    // written. That shows the Recorder found both.
    QCOMPARE(recorder.recordRead(QStringLiteral("far"), 1, tune(42)), QString());
    QCOMPARE(recorder.recordRead(QStringLiteral("near"), 1, tune(599)), QString());
    // The file still has 602 lines: one far entry, the long line and 600 near entries.
    QCOMPARE(linesOf(m_path).size(), 602); // both left out
    recorder.recordRead(QStringLiteral("far"), 1, tune(43));
    recorder.recordRead(QStringLiteral("none"), 1, tune(42));
    // far has 42 and 43. The long line is skipped and not counted.
    QCOMPARE(entriesOf(m_path, QStringLiteral("far")), 2);
    QCOMPARE(entriesOf(m_path, QStringLiteral("none")), 1);
}

void TestHistory::whatOthersAppendIsTakenIn_data() {
    QTest::addColumn<QString>("device"); // of the other program's entry
    QTest::addColumn<float>("accel");
    QTest::addColumn<QString>("after"); // what changes the files after it
    QTest::addColumn<bool>("recorded"); // the report of acceleration 1 on "a" that follows
    // The other program's a:2 becomes a's newest, so the next a:1 differs and is recorded. An
    // entry for b, or a repeat of a:1, leaves a's newest at 1.
    QTest::newRow("another tune of the device") << "a" << 2.0f << "" << true;
    QTest::newRow("the same tune of the device") << "a" << 1.0f << "" << false;
    QTest::newRow("another device") << "b" << 2.0f << "" << false;
    // Trim to 1 leaves only the other program's entry, so a's newest is whatever that entry says.
    QTest::newRow("another tune, then a trim") << "a" << 2.0f << "trim" << true;
    QTest::newRow("the same tune, then a trim") << "a" << 1.0f << "trim" << false;
    QTest::newRow("another tune, then a rollover") << "a" << 2.0f << "rollover" << true;
    QTest::newRow("another device, then a rollover") << "b" << 2.0f << "rollover" << false;
    // Two rollovers push every earlier entry of a out of the files.
    QTest::newRow("another tune, then two rollovers") << "a" << 2.0f << "two rollovers" << true;
}

void TestHistory::whatOthersAppendIsTakenIn() {
    QFETCH(QString, device);
    QFETCH(float, accel);
    QFETCH(QString, after);
    QFETCH(bool, recorded);
    history::Recorder recorder(QStringLiteral("test"), m_path);
    QCOMPARE(recorder.recordRead(QStringLiteral("a"), 1, tune(1)), QString());
    // Another program appends while this one is connected.
    QVERIFY(exitedWell(appendInChild(m_path, device, static_cast<int>(accel), 1)));
    const QString older = history::OlderPath(m_path);
    if (after == QLatin1String("trim")) {
        QCOMPARE(history::Trim(m_path, 1),
                 QString()); // a new file, its newest line alone
    }
    // The loop runs once for "rollover", twice for "two rollovers", and not at all otherwise.
    for (int rollovers = after == QLatin1String("rollover")        ? 1
                         : after == QLatin1String("two rollovers") ? 2
                                                                   : 0;
         rollovers > 0; --rollovers) {
        // The other program's entries until its file holds kKept, and one more
        // rollover.
        const QByteArray olderStart = linesOf(older).value(0);
        QVERIFY(writeLines(m_path, QStringLiteral("filler"), 0, history::kKept));
        const pid_t filler = appendInChild(m_path, QStringLiteral("filler"), 0, 400);
        QVERIFY(exitedWell(filler));
        // A changed first line in the older file shows that the rollover really happened.
        QVERIFY(linesOf(older).value(0) != olderStart);
    }
    // The count is taken just before the record, so the check after it sees a difference of
    // exactly 0 or 1.
    const qsizetype before = entriesOf(m_path, QStringLiteral("a"));
    QCOMPARE(recorder.recordRead(QStringLiteral("a"), 1, tune(1)), QString());
    QCOMPARE(entriesOf(m_path, QStringLiteral("a")), before + (recorded ? 1 : 0));
    // Whether or not it was written, a's newest entry is acceleration 1.
    QCOMPARE(history::Newest(m_path, QStringLiteral("a"))->settings.Accel, 1.0f);
}

void TestHistory::theBackgroundRecorderWritesAllQueued() {
    const int count = 300;
    {
        history::BackgroundRecorder recorder(QStringLiteral("test"), m_path);
        for (int i = 0; i < count; ++i) {
            // Every third entry, when i % 3 == 2, is a save whose `before` has acceleration i - 1.
            if (i % 3 == 2) {
                recorder.recordSave(QStringLiteral("sim"), 1, tune(static_cast<float>(i)),
                                    tune(static_cast<float>(i - 1)));
            } else {
                recorder.recordRead(QStringLiteral("sim"), 1, tune(static_cast<float>(i)));
            }
        }
        // acceleration 299 repeats the newest entry, so it is left out.
        recorder.recordRead(QStringLiteral("sim"), 1,
                            tune(count - 1)); // the newest: left out
        // flush() waits until the queue is written, so exactly 300 lines are in the file at this
        // point.
        recorder.flush();
        QCOMPARE(linesOf(m_path).size(), count);
        // The read-back (300) is kept, 301 is dropped while keeping is off, and 302 is kept. That
        // brings the total to count + 2.
        recorder.recordReadBack(QStringLiteral("sim"), 1, tune(count));
        recorder.setKept(false);
        recorder.recordRead(QStringLiteral("sim"), 1, tune(count + 1));
        recorder.setKept(true);
        recorder.recordRead(QStringLiteral("sim"), 1, tune(count + 2));
    } // ends with entries queued
    const history::Contents read = history::Read(m_path);
    QCOMPARE(read.entries.size(), count + 2);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(read.entries[i].settings.Accel, static_cast<float>(i));
        QCOMPARE(read.entries[i].kind, i % 3 == 2 ? history::Kind::Saved : history::Kind::Read);
        QCOMPARE(read.entries[i].program, QStringLiteral("test"));
    }
    QCOMPARE(read.entries[count].kind, history::Kind::ReadBack);
    QCOMPARE(read.entries[count + 1].settings.Accel, static_cast<float>(count + 2));
    // Times never go backwards between the first and the last entry.
    QVERIFY(read.entries.first().time <= read.entries.last().time);
}

void TestHistory::theBackgroundRecorderSaysTheFirstFailureOnce() {
    QFile blocker(m_dir->filePath(QStringLiteral("qtrv"))); // a plain file where the folder is
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    history::BackgroundRecorder recorder(QStringLiteral("test"), m_path);
    QSignalSpy said(&recorder, &history::BackgroundRecorder::notKept);
    QThread* saidOn = nullptr;
    // The direct connection runs the lambda on the thread that emits the signal, so saidOn records
    // where notKept was emitted.
    connect(
        &recorder, &history::BackgroundRecorder::notKept, this,
        [&] { saidOn = QThread::currentThread(); }, Qt::DirectConnection);
    recorder.recordRead(QStringLiteral("sim"), 1, tune(1));
    recorder.recordSave(QStringLiteral("sim"), 1, tune(2), tune(1));
    // QTRY_COMPARE runs the event loop until the signal has arrived.
    QTRY_COMPARE(said.count(), 1);
    const QString message = said.first().first().toString();
    QVERIFY2(message.startsWith(QStringLiteral("History not kept: ")), qPrintable(message));
    QVERIFY(message.endsWith(QLatin1Char('.')));
    // The signal reached this test's own thread, not the thread doing the writing.
    QCOMPARE(saidOn, QThread::currentThread());
    recorder.recordReadBack(QStringLiteral("sim"), 1, tune(2));
    recorder.flush();
    // The wait lets any queued emission arrive. The count must still be 1.
    QTest::qWait(20);
    QCOMPARE(said.count(), 1);
    // Said by flush() too, before it returns, when no event loop has run.
    history::BackgroundRecorder another(QStringLiteral("test"), m_path);
    QSignalSpy anotherSaid(&another, &history::BackgroundRecorder::notKept);
    another.recordRead(QStringLiteral("sim"), 1, tune(1));
    another.flush();
    QCOMPARE(anotherSaid.count(), 1);
    QTest::qWait(20);
    QCOMPARE(anotherSaid.count(), 1);
}

// The history built below has, newest first for a: the save of 4 (before 2), the save of 3 (before
// 1) and the read of 1. For b it has the read of 9.
void TestHistory::resolvesReferences_data() {
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("device");
    QTest::addColumn<float>("accel"); // -1: refused
    QTest::newRow("@1 is the newest") << "@1"
                                      << "a" << 4.0f;
    QTest::newRow("@2") << "@2"
                        << "a" << 3.0f;
    QTest::newRow("other device") << "@1"
                                  << "b" << 9.0f;
    // The `before` of a's last save is tune(2).
    QTest::newRow("before the last save") << "@before-last-save"
                                          << "a" << 2.0f;
    // a has only three entries, so @6 is refused.
    QTest::newRow("past the oldest") << "@6"
                                     << "a" << -1.0f;
    // Counting starts at @1, so @0 is refused.
    QTest::newRow("@0") << "@0"
                        << "a" << -1.0f;
    // b has never had a save, so it has no setting from before a save.
    QTest::newRow("no save on b") << "@before-last-save"
                                  << "b" << -1.0f;
}

void TestHistory::resolvesReferences() {
    QFETCH(QString, reference);
    QFETCH(QString, device);
    QFETCH(float, accel);
    history::Recorder recorder(QStringLiteral("test"), m_path);
    recorder.recordRead(QStringLiteral("a"), 1, tune(1));
    recorder.recordSave(QStringLiteral("a"), 1, tune(3), tune(1));
    recorder.recordRead(QStringLiteral("b"), 2, tune(9));
    recorder.recordSave(QStringLiteral("a"), 1, tune(4), tune(2));
    // Every row is a valid reference in form, including @0 and @6. They are refused only when
    // resolved.
    QVERIFY(history::IsReference(reference));
    const history::Resolved resolved = history::Resolve(reference, device, m_path);
    if (accel < 0) {
        QVERIFY(!resolved.settings);
        QVERIFY(!resolved.error.isEmpty());
    } else {
        QVERIFY2(resolved.settings, qPrintable(resolved.error));
        QCOMPARE(resolved.settings->Accel, accel);
    }
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
