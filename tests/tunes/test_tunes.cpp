// Settings files: strict reading (every kind of bad input refused with its key and place),
// assignments, rounding as Save rounds, and atomic writing of the full form.
#include "file_name_bytes.h"
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TuningParameters)

namespace {

TuningParameters params(float a, float d, float t, float mx, float mn, float lfb, bool tps,
                        bool ebrk, bool calg) {
    return TuningParameters{a, d, t, mx, mn, lfb, tps, ebrk, calg};
}

const TuningParameters kBase = params(1, 2, 3, 4, 5, 6, false, false, false);

// The record after laying `patch` over kBase.
TuningParameters applied(const tunes::SettingsPatch& patch) {
    TuningParameters result = kBase;
    patch.applyTo(result);
    return result;
}

} // namespace

class TestTunes : public QObject {
    Q_OBJECT
  private slots:
    void readsFiles_data();
    void readsFiles();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void readsAssignments_data();
    void readsAssignments();
    void refusesBadAssignments_data();
    void refusesBadAssignments();
    void laterPatchesWin();
    void writesTheFullFormAndReadsItBack();
    void writingReplacesAWholeFileOrNothing();
    void refusesFilesThatCannotBeRead();
    void namesTheKeysThatDiffer();
};

void TestTunes::readsFiles_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<TuningParameters>("expected");
    QTest::newRow("one key") << QByteArray(R"({"acceleration": 120})")
                             << params(120, 2, 3, 4, 5, 6, false, false, false);
    QTest::newRow("empty object") << QByteArray("{ }") << kBase;
    QTest::newRow("all nine with format and version")
        << QByteArray(R"({"format": "qtrv-settings", "version": 1, "acceleration": 120,
            "deceleration": 95, "turning": 130, "max_output": 100, "min_output": 10,
            "lfb_threshold": 50, "tps_reverse": true, "ebrake_cut_off": true,
            "calibrate_g": false})")
        << params(120, 95, 130, 100, 10, 50, true, true, false);
    QTest::newRow("fractions rounded as Save rounds them")
        << QByteArray(R"({"acceleration": 12.5, "deceleration": 12.49, "turning": 199.5,
            "max_output": 99.5, "min_output": 0.5, "lfb_threshold": 2.5})")
        << params(13, 12, 200, 100, 1, 3, false, false, false);
    QTest::newRow("limits included")
        << QByteArray(R"({"acceleration": 0, "turning": 200, "max_output": 100, "min_output": 0})")
        << params(0, 2, 200, 100, 0, 6, false, false, false);
    QTest::newRow("UTF-8 byte order mark and blanks")
        << QByteArray("\xEF\xBB\xBF \n{\"min_output\": 7}\n\n")
        << params(1, 2, 3, 4, 7, 6, false, false, false);
}

void TestTunes::readsFiles() {
    QFETCH(QByteArray, json);
    QFETCH(TuningParameters, expected);
    const tunes::PatchResult read = tunes::ParseSettings(json);
    QVERIFY2(read.patch.has_value(), qPrintable(read.error));
    QCOMPARE(applied(*read.patch), expected);
}

// Each bad input is refused as a whole, with a message that names the key or the place.
void TestTunes::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty file") << QByteArray() << "not valid JSON at line 1, column 1";
    QTest::newRow("missing comma, line 3")
        << QByteArray("{\n  \"acceleration\": 120\n  \"turning\": 100\n}")
        << "not valid JSON at line 3, column 11: unexpected string literal";
    QTest::newRow("column counts characters")
        << QByteArray("{\"description\u00e9\u00e9\": 1,}") << "line 1, column 21";
    QTest::newRow("trailing comma")
        << QByteArray(R"({"acceleration": 120,})") << "not valid JSON at line 1, column 22";
    QTest::newRow("number beyond a double")
        << QByteArray(R"({"acceleration": 1e999})") << "not valid JSON at line 1";
    QTest::newRow("not UTF-8") << QByteArray("{\"acceleration\": \"\xff\"}")
                               << "not valid JSON at line 1";
    QTest::newRow("a broken string that holds the parser's own separator")
        << QByteArray("\"'; \xdc")
        << "not valid JSON at line 1, column 6: invalid string: ill-formed UTF-8 byte";
    QTest::newRow("array") << QByteArray("[1, 2]") << "one JSON object";
    QTest::newRow("typo") << QByteArray(R"({"acceleraton": 120})")
                          << R"(unknown key "acceleraton")";
    QTest::newRow("typo after good keys")
        << QByteArray(R"({"acceleration": 120, "turning": 90, "tps_revers": true})")
        << R"(unknown key "tps_revers")";
    QTest::newRow("number as text")
        << QByteArray(R"({"turning": "120"})") << R"("turning" must be a number)";
    QTest::newRow("null") << QByteArray(R"({"min_output": null})")
                          << R"("min_output" must be a number)";
    QTest::newRow("switch as number")
        << QByteArray(R"({"tps_reverse": 1})") << R"("tps_reverse" must be true or false)";
    QTest::newRow("switch as text")
        << QByteArray(R"({"calibrate_g": "false"})") << R"("calibrate_g" must be true or false)";
    QTest::newRow("above 200") << QByteArray(R"({"deceleration": 200.4})")
                               << R"("deceleration" is 200.4, outside 0 to 200)";
    QTest::newRow("below 0") << QByteArray(R"({"acceleration": -0.2})")
                             << R"("acceleration" is -0.2, outside 0 to 200)";
    QTest::newRow("output above 100")
        << QByteArray(R"({"lfb_threshold": 150})") << R"("lfb_threshold" is 150, outside 0 to 100)";
    QTest::newRow("huge") << QByteArray(R"({"max_output": 1e300})")
                          << R"("max_output" is 1e+300, outside 0 to 100)";
    QTest::newRow("other format") << QByteArray(R"({"format": "other", "acceleration": 1})")
                                  << R"("format" must be "qtrv-settings")";
    QTest::newRow("other version") << QByteArray(R"({"version": 2})") << R"("version" must be 1)";
    QTest::newRow("key given twice") << QByteArray(R"({"acceleration": 300, "acceleration": 15})")
                                     << R"(the key "acceleration" is given twice)";
    QTest::newRow("key given twice, once escaped")
        << QByteArray(R"({"turning": 15, "nested": {"turning": 1}, "turn\u0069ng": 16})")
        << R"(the key "turning" is given twice)";
    QTest::newRow("control characters in a key")
        << QByteArray(R"({"acc\u0000\t\nx": 1})") << R"(unknown key "acc\x00\t\nx")";
    QTest::newRow("a page as a key") << "{\"" + QByteArray(5000, 'k') + "\": 1}"
                                     << "unknown key \"" + QString(24, 'k') + QChar(0x2026) + "\"";
}

void TestTunes::refusesBadFiles() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    const tunes::PatchResult read = tunes::ParseSettings(json);
    QVERIFY(!read.patch.has_value());
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

void TestTunes::readsAssignments_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TuningParameters>("expected");
    QTest::newRow("number") << "turning=150" << params(1, 2, 150, 4, 5, 6, false, false, false);
    QTest::newRow("fraction") << "max_output=99.5"
                              << params(1, 2, 3, 100, 5, 6, false, false, false);
    QTest::newRow("switch on") << "ebrake_cut_off=true"
                               << params(1, 2, 3, 4, 5, 6, false, true, false);
    QTest::newRow("switch off") << "tps_reverse=false" << kBase;
    QTest::newRow("calibration") << "calibrate_g=true"
                                 << params(1, 2, 3, 4, 5, 6, false, false, true);
}

void TestTunes::readsAssignments() {
    QFETCH(QString, text);
    QFETCH(TuningParameters, expected);
    const tunes::PatchResult read = tunes::ParseAssignment(text);
    QVERIFY2(read.patch.has_value(), qPrintable(read.error));
    QCOMPARE(read.patch->given.count(), std::size_t(1));
    QCOMPARE(applied(*read.patch), expected);
}

void TestTunes::refusesBadAssignments_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("typo") << "acceleraton=120"
                          << R"(unknown key "acceleraton")";
    QTest::newRow("no key") << "=120"
                            << R"(unknown key "")";
    QTest::newRow("blank in key") << "acceleration =120"
                                  << R"(unknown key "acceleration ")";
    QTest::newRow("empty value") << "acceleration="
                                 << R"("acceleration" must be a number)";
    QTest::newRow("words") << "turning=fast"
                           << R"("turning" must be a number, not "fast")";
    QTest::newRow("nan") << "turning=nan"
                         << R"("turning" must be a number)";
    QTest::newRow("inf") << "turning=inf"
                         << R"("turning" must be a number)";
    QTest::newRow("exponent") << "turning=1e2"
                              << R"("turning" must be a number)";
    QTest::newRow("beyond a double")
        << "turning=" + QString(400, '9') << R"("turning" must be a number)";
    QTest::newRow("above range") << "min_output=101"
                                 << R"("min_output" is 101, outside 0 to 100)";
    QTest::newRow("below range") << "acceleration=-1"
                                 << R"("acceleration" is -1, outside 0)";
    QTest::newRow("switch as number") << "tps_reverse=1"
                                      << R"("tps_reverse" must be true or false)";
    QTest::newRow("switch capitalised") << "tps_reverse=True"
                                        << R"("tps_reverse" must be true or false, not "True")";
}

void TestTunes::refusesBadAssignments() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    const tunes::PatchResult read = tunes::ParseAssignment(text);
    QVERIFY(!read.patch.has_value());
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

void TestTunes::laterPatchesWin() {
    tunes::SettingsPatch patch =
        *tunes::ParseSettings(R"({"acceleration": 120, "turning": 130})").patch;
    patch.add(*tunes::ParseAssignment("acceleration=90").patch);
    patch.add(*tunes::ParseAssignment("tps_reverse=true").patch);
    QCOMPARE(patch.given.count(), std::size_t(3));
    QCOMPARE(applied(patch), params(90, 2, 130, 4, 5, 6, true, false, false));
}

void TestTunes::writesTheFullFormAndReadsItBack() {
    const TuningParameters tune = params(120, 95, 130, 100, 10, 50, true, false, true);
    const QByteArray json = tunes::SettingsJson(tune);
    QVERIFY(json.startsWith("{\n    \"format\": \"qtrv-settings\",\n    \"version\": 1,\n"));
    QVERIFY(json.contains("    \"acceleration\": 120,\n"));
    QVERIFY(json.contains("    \"calibrate_g\": true\n}\n"));
    // The nine keys in the record's order.
    qsizetype last = 0;
    for (const QString& key : tunes::SettingsKeys()) {
        const auto at = json.indexOf('"' + key.toLatin1() + '"');
        QVERIFY2(at > last, qPrintable(key));
        last = at;
    }
    const tunes::PatchResult read = tunes::ParseSettings(json);
    QVERIFY2(read.patch.has_value(), qPrintable(read.error));
    QVERIFY(read.patch->given.all());
    QCOMPARE(read.patch->values, tune);
    // A negative zero keeps its sign, as the history keeps it.
    TuningParameters negativeZero = tune;
    negativeZero.MinOutput = -0.0f;
    const tunes::PatchResult zero = tunes::ParseSettings(tunes::SettingsJson(negativeZero));
    QVERIFY(zero.patch.has_value() && std::signbit(zero.patch->values.MinOutput));
}

void TestTunes::writingReplacesAWholeFileOrNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("street.json");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();

    const TuningParameters tune = params(150, 100, 100, 90, 0, 33, false, true, false);
    QCOMPARE(tunes::WriteSettingsFile(path, tune), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), tunes::SettingsJson(tune));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"street.json"});

    // A folder that is not there: an error, and no file anywhere.
    const QString error = tunes::WriteSettingsFile(dir.filePath("missing/track.json"), tune);
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"street.json"});
}

void TestTunes::refusesFilesThatCannotBeRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const tunes::PatchResult missing = tunes::ReadSettingsFile(dir.filePath("none.json"));
    QVERIFY(!missing.patch.has_value());
    QVERIFY2(missing.error.startsWith("cannot be read"), qPrintable(missing.error));
    QVERIFY(!tunes::ReadSettingsFile(dir.path()).patch.has_value()); // a folder

#ifndef _WIN32
    // Neither a FIFO (no writer: a read would wait for ever) nor a device is a settings file.
    const QString fifo = dir.filePath("fifo.json");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
        const tunes::PatchResult special = tunes::ReadSettingsFile(path);
        QVERIFY(!special.patch.has_value());
        QCOMPARE(special.error, QString("cannot be read (not a regular file)"));
    }

    // A name that is not UTF-8 is the file of those bytes.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/\xff.json";
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "{\"turning\": 7}", 14), 14);
    ::close(fd);
    const tunes::PatchResult named =
        tunes::ReadSettingsFile(QString::fromStdU16String(DecodeFileName(bytes.toStdString())));
    QVERIFY2(named.patch.has_value(), qPrintable(named.error));
    QCOMPARE(named.patch->values.Turn, 7.0f);
#endif

    // A huge file is refused without being read whole.
    QFile big(dir.filePath("big.json"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("{\"acceleration\": 1" + QByteArray(tunes::kMaxFileSize, ' ') + "}");
    big.close();
    const tunes::PatchResult tooBig = tunes::ReadSettingsFile(big.fileName());
    QVERIFY(!tooBig.patch.has_value());
    QVERIFY2(tooBig.error.contains("too large"), qPrintable(tooBig.error));
}

void TestTunes::namesTheKeysThatDiffer() {
    const TuningParameters a = params(120, 95, 130, 100, 10, 50, true, false, false);
    TuningParameters b = a;
    QCOMPARE(tunes::DifferingKeys(a, b), QStringList());
    b.Turn = 131;
    b.EbrakeCutOff = true;
    QCOMPARE(tunes::DifferingKeys(a, b), (QStringList{"turning", "ebrake_cut_off"}));
    QCOMPARE(tunes::SettingText(b, 2), QString("131"));
    QCOMPARE(tunes::SettingText(b, 7), QString("true"));
    b.Turn = 12.25f;
    QCOMPARE(tunes::SettingText(b, 2), QString("12.25"));
}

QTEST_APPLESS_MAIN(TestTunes)
#include "test_tunes.moc"
