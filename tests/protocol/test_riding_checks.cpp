// Which switch changes a save flags to be checked before riding, and the sentence that says so.
#include "riding_checks.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(TuningParameters)

namespace {

TuningParameters switches(bool tps, bool ebrake, bool calibrate = false) {
    return TuningParameters{100, 95, 120, 100, 10, 50, tps, ebrake, calibrate};
}

} // namespace

class TestRidingChecks : public QObject {
    Q_OBJECT
  private slots:
    void flagsDirectionAndCutOff_data();
    void flagsDirectionAndCutOff();
    void fillsNumberedPlaces_data();
    void fillsNumberedPlaces();
};

void TestRidingChecks::flagsDirectionAndCutOff_data() {
    QTest::addColumn<TuningParameters>("held");
    QTest::addColumn<TuningParameters>("sent");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("nothing changes")
        << switches(false, false) << switches(false, false) << QString();
    QTest::newRow("TPS reversed") << switches(false, false) << switches(true, false)
                                  << QString("TPS Normal → Reverse: check it before riding.");
    QTest::newRow("TPS back to normal, Ebrake Cut stays off")
        << switches(true, true) << switches(false, true)
        << QString("TPS Reverse → Normal: check it before riding.");
    QTest::newRow("Ebrake Cut turned off")
        << switches(true, false) << switches(true, true)
        << QString("Ebrake Cut On → Off: check it before riding.");
    QTest::newRow("Ebrake Cut turned on again: not flagged")
        << switches(false, true) << switches(false, false) << QString();
    QTest::newRow("both") << switches(false, false) << switches(true, true)
                          << QString("Check the new TPS and Ebrake Cut before riding.");
    QTest::newRow("TPS reversed, Ebrake Cut on again")
        << switches(false, true) << switches(true, false)
        << QString("TPS Normal → Reverse: check it before riding.");
    QTest::newRow("calibration requested: not flagged")
        << switches(false, false) << switches(false, false, true) << QString();
    TuningParameters percentages = switches(false, false);
    percentages.Accel = 200;
    percentages.MinOutput = 0;
    QTest::newRow("percentages: not flagged") << switches(false, false) << percentages << QString();
}

void TestRidingChecks::flagsDirectionAndCutOff() {
    QFETCH(TuningParameters, held);
    QFETCH(TuningParameters, sent);
    QFETCH(QString, sentence);
    QCOMPARE(QString::fromStdString(RidingCheckSentence(held, sent)), sentence);
    // The rule and the list agree switch by switch.
    const auto checks = RidingChecks(held, sent);
    QCOMPARE(checks.empty(), sentence.isEmpty());
    for (const RidingCheck& check : checks) {
        QVERIFY(NeedsRidingCheck(check.index, check.from, check.to));
        QVERIFY(check.from != check.to);
    }
}

void TestRidingChecks::fillsNumberedPlaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QString>("filled");
    QTest::newRow("in order") << "%1 %2 %3" << QStringList{"a", "b", "c"} << "a b c";
    QTest::newRow("out of order") << "%3-%1" << QStringList{"a", "b", "c"} << "c-a";
    QTest::newRow("a place's text is not filled again")
        << "%1 %2" << QStringList{"%2", "b"} << "%2 b";
    QTest::newRow("no such place stays") << "%1 %4 %" << QStringList{"a"} << "a %4 %";
    QTest::newRow("percent sign alone") << "100% %1" << QStringList{"sure"} << "100% sure";
}

void TestRidingChecks::fillsNumberedPlaces() {
    QFETCH(QString, text);
    QFETCH(QStringList, places);
    QFETCH(QString, filled);
    std::vector<std::string> values;
    for (const QString& place : places) {
        values.push_back(place.toStdString());
    }
    QCOMPARE(QString::fromStdString(FillPlaces(text.toStdString(), values)), filled);
}

QTEST_APPLESS_MAIN(TestRidingChecks)
#include "test_riding_checks.moc"
