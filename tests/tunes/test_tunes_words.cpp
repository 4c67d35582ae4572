// Settings files' messages as a user reads them, through the catalogue in use, and the files
// themselves, which keep their English keys and numbers whatever the catalogue. The catalogue
// here writes every text it is asked for «IN CAPITALS».
#include "settings_core.h"
#include "settings_file.h"

#include "capitals.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(std::string)

class TestTunesWords : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { words::UseLookup(nullptr); }
    void saysWhyNot_data();
    void saysWhyNot();
    void keepsFilesInEnglish();
};

void TestTunesWords::saysWhyNot_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("assignment");
    QTest::addColumn<std::string>("english");
    QTest::addColumn<std::string>("said");
    QTest::newRow("unknown key") << std::string("{\"acceleraton\": 1}") << false
                                 << std::string("unknown key \"acceleraton\"")
                                 << std::string("«UNKNOWN KEY \"acceleraton\"»");
    QTest::newRow("out of range") << std::string("{\"max_output\": 120.5}") << false
                                  << std::string("\"max_output\" is 120.5, outside 0 to 100")
                                  << std::string("«\"max_output\" IS 120.5, OUTSIDE 0 TO 100»");
    QTest::newRow("not JSON: the parser's own words stay")
        << std::string("") << false
        << std::string("not valid JSON at line 1, column 1: unexpected end of input; expected "
                       "'[', '{', or a literal")
        << std::string("«NOT VALID JSON AT LINE 1, COLUMN 1: unexpected end of input; expected "
                       "'[', '{', or a literal»");
    QTest::newRow("another version")
        << std::string("{\"version\": 2}") << false
        << std::string("\"version\" must be 1 (other versions are not known)")
        << std::string("«\"version\" MUST BE 1 (OTHER VERSIONS ARE NOT KNOWN)»");
    QTest::newRow("an assignment's word") << std::string("tps_reverse=yes") << true
                                          << std::string("\"tps_reverse\" must be true or false, "
                                                         "not \"yes\"")
                                          << std::string("«\"tps_reverse\" MUST BE TRUE OR FALSE, "
                                                         "NOT \"yes\"»");
}

void TestTunesWords::saysWhyNot() {
    QFETCH(std::string, text);
    QFETCH(bool, assignment);
    QFETCH(std::string, english);
    QFETCH(std::string, said);
    const auto parse = [&] {
        return assignment ? tunes::ParseAssignmentText(text) : tunes::ParseSettingsText(text);
    };
    QCOMPARE(parse().error, english);
    words::UseLookup(&test_words::Capitals);
    QCOMPARE(parse().error, said);
}

void TestTunesWords::keepsFilesInEnglish() {
    const TuningParameters tune{120.5F, 95, 130, 100, 10, 50, true, false, true};
    const std::string english = tunes::SettingsFileText(tune);
    const QString caption = tunes::SettingCaption(6);
    words::UseLookup(&test_words::Capitals);
    QCOMPARE(tunes::SettingsFileText(tune), english);
    QCOMPARE(tunes::SettingValueText(tune, 0), std::string("120.5"));
    QCOMPARE(caption, QString("TPS"));
    QCOMPARE(tunes::SettingCaption(6), QString("«TPS»"));
}

QTEST_APPLESS_MAIN(TestTunesWords)
#include "test_tunes_words.moc"
