// The unsent changes in words, as the question before they are dropped and undo give them.
#include "unsent_changes.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(SaveFields)
Q_DECLARE_METATYPE(BoxTexts)

namespace {

// The fields the controller holds in every row: 100, 95, 130, 100, 10, 50, TPS Normal, Ebrake
// Cut On, no calibration.
SaveFields held() {
    return SaveFieldsOf(TuningParameters{100, 95, 130, 100, 10, 50, false, false, false});
}

// `held()` with field `index` as `field`.
SaveFields with(SaveFields fields, int index, std::optional<std::string> field) {
    fields[static_cast<std::size_t>(index)] = std::move(field);
    return fields;
}

} // namespace

class TestUnsentChanges : public QObject {
    Q_OBJECT
  private slots:
    void describes_data();
    void describes();
};

void TestUnsentChanges::describes_data() {
    QTest::addColumn<SaveFields>("now");
    QTest::addColumn<BoxTexts>("typed");
    QTest::addColumn<std::string>("lines");
    const BoxTexts typed{"100", "95", "130", "100", "10", "50"};
    QTest::newRow("nothing") << held() << typed << std::string();
    QTest::newRow("a box") << with(held(), 1, "00090") << typed
                           << std::string("Deceleration %: 95 → 90");
    QTest::newRow("a box with no number")
        << with(held(), 2, std::nullopt) << BoxTexts{"100", "95", "fast", "100", "10", "50"}
        << std::string("Turning %: 130 → \"fast\" (not a number)");
    QTest::newRow("a switch") << with(held(), 6, SaveSwitchField(true)) << typed
                              << std::string("TPS: Normal → Reverse");
    QTest::newRow("in the settings' order, a line each")
        << with(with(held(), 7, SaveSwitchField(true)), 0, "00150") << typed
        << std::string("Acceleration %: 100 → 150\nEbrake Cut: On → Off");
}

void TestUnsentChanges::describes() {
    QFETCH(SaveFields, now);
    QFETCH(BoxTexts, typed);
    QFETCH(std::string, lines);
    QCOMPARE(DescribeUnsent(held(), now, typed), lines);
}

QTEST_APPLESS_MAIN(TestUnsentChanges)
#include "test_unsent_changes.moc"
