// The settings' captions, switch words and sentences as a user reads them: through the catalogue
// in use, whole sentences with their places filled; the English kept in files and on the wire
// stays as it is. The catalogue here writes every text it is asked for «IN CAPITALS».
#include "riding_checks.h"
#include "say.h"
#include "tune_settings.h"
#include "unsent_changes.h"

#include "capitals.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(std::string)

namespace {

const TuningParameters kHeld{100, 95, 130, 100, 10, 50, false, false, false};

// What the controller holds, what the boxes would send: acceleration 150, turning "fast".
std::string unsent() {
    TuningParameters now = kHeld;
    now.Accel = 150;
    SaveFields fields = SaveFieldsOf(now);
    fields[2] = std::nullopt;
    return DescribeUnsent(SaveFieldsOf(kHeld), fields, {"150", "95", "fast", "100", "10", "50"});
}

std::string ridingCheck() {
    TuningParameters sent = kHeld;
    sent.TpsReverse = true;
    return RidingCheckSentence(kHeld, sent);
}

} // namespace

class TestSaidWords : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { words::UseLookup(nullptr); }
    void saysThroughTheCatalogue_data();
    void saysThroughTheCatalogue();
};

void TestSaidWords::saysThroughTheCatalogue_data() {
    QTest::addColumn<std::string>("english");
    QTest::addColumn<std::string>("said");
    QTest::addColumn<int>("which");
    QTest::newRow("a caption") << std::string("Acceleration %") << std::string("«ACCELERATION %»")
                               << 0;
    QTest::newRow("a switch's word") << std::string("Reverse") << std::string("«REVERSE»") << 1;
    QTest::newRow("a switch button")
        << std::string("Ebrake Cut = Off") << std::string("««EBRAKE CUT» = «OFF»»") << 2;
    QTest::newRow("the unsent changes, a line each")
        << std::string("Acceleration %: 100 → 150\nTurning %: 130 → \"fast\" (not a number)")
        << std::string("««ACCELERATION %»: 100 → 150»\n"
                       "««TURNING %»: 130 → «\"fast\" (NOT A NUMBER)»»")
        << 3;
    QTest::newRow("what to check before riding")
        << std::string("TPS Normal → Reverse: check it before riding.")
        << std::string("««TPS» «NORMAL» → «REVERSE»: CHECK IT BEFORE RIDING.»") << 4;
    // What files and the wire keep is English whatever the catalogue.
    QTest::newRow("the caption kept")
        << std::string("Acceleration %") << std::string("Acceleration %") << 5;
    QTest::newRow("the switch word kept") << std::string("Reverse") << std::string("Reverse") << 6;
    QTest::newRow("the settings as qtrv-sim takes them")
        << std::string("100,95,130,100,10,50,0,0,0") << std::string("100,95,130,100,10,50,0,0,0")
        << 7;
}

void TestSaidWords::saysThroughTheCatalogue() {
    QFETCH(std::string, english);
    QFETCH(std::string, said);
    QFETCH(int, which);
    const auto say = [which]() -> std::string {
        switch (which) {
        case 0:
            return SayCaption(0);
        case 1:
            return SaySwitchWord(6, true);
        case 2:
            return SwitchCaption(7, true);
        case 3:
            return unsent();
        case 4:
            return ridingCheck();
        case 5:
            return kSettings[0].caption;
        case 6:
            return SwitchWord(6, true);
        default:
            return SettingsList(kHeld);
        }
    };
    QCOMPARE(say(), english);
    words::UseLookup(&test_words::Capitals);
    QCOMPARE(say(), said);
}

QTEST_APPLESS_MAIN(TestSaidWords)
#include "test_said_words.moc"
