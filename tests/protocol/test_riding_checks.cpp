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

QTEST_APPLESS_MAIN(TestRidingChecks)
#include "test_riding_checks.moc"
