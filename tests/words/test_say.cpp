#include "say.h"

#include <QTest>

namespace {

// A catalogue of one text, its forms told apart by the count it is given.
std::string german(const char* context, const char* source, int count) {
    if (std::string_view(context) == "Test" && std::string_view(source) == "%n entries from %1") {
        return count == 1 ? "%n Eintrag aus %1" : "%n Einträge aus %1";
    }
    if (std::string_view(source) == "%1 then %2") {
        return "erst %2, dann %1";
    }
    return source;
}

} // namespace

class TestSay : public QObject {
    Q_OBJECT

  private slots:
    void fillsPlacesInOnePass_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("in order") << "Cannot open port %1: %2." << QStringList{"COM3", "busy"} << -1
                                  << "Cannot open port COM3: busy.";
        QTest::newRow("reordered") << "%2 before %1" << QStringList{"a", "b"} << -1 << "b before a";
        QTest::newRow("a place holding a place stays as typed")
            << "Settings loaded from %1, %2." << QStringList{"%2.json", "x"} << -1
            << "Settings loaded from %2.json, x.";
        QTest::newRow("a place named twice") << "%1 and %1" << QStringList{"x"} << -1 << "x and x";
        QTest::newRow("no such place stays") << "%1 %3" << QStringList{"x"} << -1 << "x %3";
        QTest::newRow("percent in a caption")
            << "Acceleration %: %1" << QStringList{"5"} << -1 << "Acceleration %: 5";
        QTest::newRow("percent at the end") << "100%" << QStringList{} << -1 << "100%";
        QTest::newRow("count") << "%n entries" << QStringList{} << 3 << "3 entries";
        QTest::newRow("%n without a count stays")
            << "%n entries" << QStringList{} << -1 << "%n entries";
        QTest::newRow("multibyte places")
            << "%1 → %2" << QStringList{"Ein", "Aus"} << -1 << "Ein → Aus";
    }
    void fillsPlacesInOnePass() {
        QFETCH(QString, text);
        QFETCH(QStringList, places);
        QFETCH(int, count);
        QFETCH(QString, said);
        std::vector<std::string> held;
        for (const QString& place : places) {
            held.push_back(place.toStdString());
        }
        std::vector<std::string_view> views(held.begin(), held.end());
        std::string out;
        switch (views.size()) {
        case 0:
            out = words::FillPlaces(text.toStdString(), {}, count);
            break;
        case 1:
            out = words::FillPlaces(text.toStdString(), {views[0]}, count);
            break;
        default:
            out = words::FillPlaces(text.toStdString(), {views[0], views[1]}, count);
            break;
        }
        QCOMPARE(QString::fromStdString(out), said);
    }

    void saysThroughTheCatalogueInUse() {
        const words::Text counted = QTRV_TEXT_N("Test", "%n entries from %1");
        const words::Text ordered = QTRV_TEXT("Test", "%1 then %2");
        QCOMPARE(words::SayCount(counted, 2, {"x.jsonl"}), std::string("2 entries from x.jsonl"));
        words::UseLookup(&german);
        QCOMPARE(words::SayCount(counted, 1, {"x.jsonl"}), std::string("1 Eintrag aus x.jsonl"));
        QCOMPARE(words::SayCount(counted, 5, {"x.jsonl"}), std::string("5 Einträge aus x.jsonl"));
        QCOMPARE(words::Say(ordered, {"A", "B"}), std::string("erst B, dann A"));
        words::UseLookup(nullptr);
        QCOMPARE(words::Say(ordered, {"A", "B"}), std::string("A then B"));
    }
};

QTEST_APPLESS_MAIN(TestSay)
#include "test_say.moc"
