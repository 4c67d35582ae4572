#include "catalogue.h"

#include <QTest>

// The plural forms are those of Qt's own rules (which lrelease writes into the desktop
// programs' catalogues): the page must pick the same form of a counted text for a count.
class TestCatalogue : public QObject {
    Q_OBJECT

  private slots:
    void pluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("forms");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("chosen");
        const QList<int> counts{0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 112, 122};
        for (const char* oneOther : {"en", "de", "es", "it", "pt", "de_AT"}) {
            QTest::newRow(oneOther) << oneOther << 2 << counts
                                    << QList<int>{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        }
        // French and Brazilian Portuguese: none and one are singular.
        for (const char* zeroOne : {"fr", "pt_BR", "pt-BR"}) {
            QTest::newRow(zeroOne) << zeroOne << 2 << counts
                                   << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        }
        // Polish: one, 2-4 (not 12-14) in the last digit, the rest (21 and 101 too).
        QTest::newRow("pl") << "pl" << 3 << counts
                            << QList<int>{2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 1};
        // Russian: 1 in the last digit (not 11), 2-4 (not 12-14), the rest.
        QTest::newRow("ru") << "ru" << 3 << counts
                            << QList<int>{2, 0, 1, 1, 1, 2, 2, 2, 2, 0, 1, 2, 0, 2, 2, 1};
        QTest::newRow("zh_CN") << "zh_CN" << 1 << counts << QList<int>(counts.size(), 0);
    }
    void pluralForms() {
        QFETCH(QString, language);
        QFETCH(int, forms);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, chosen);
        const std::string tag = language.toStdString();
        QCOMPARE(words::PluralForms(tag), forms);
        for (qsizetype i = 0; i < counts.size(); ++i) {
            QVERIFY2(words::PluralForm(tag, counts[i]) == chosen[i],
                     qPrintable(QStringLiteral("count %1").arg(counts[i])));
        }
    }

    void catalogueInUse_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("pl one") << "pl" << 1 << "1 wpis z a.jsonl";
        QTest::newRow("pl few") << "pl" << 3 << "3 wpisy z a.jsonl";
        QTest::newRow("pl many") << "pl" << 5 << "5 wpisów z a.jsonl";
        QTest::newRow("pl 22") << "pl" << 22 << "22 wpisy z a.jsonl";
        // One form given where German has two: the count that needs the other is said as written.
        QTest::newRow("forms missing") << "de" << 2 << "2 entries from a.jsonl";
    }
    void catalogueInUse() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, said);
        const words::Text counted = QTRV_TEXT_N("Test", "%n entries from %1");
        const words::Text ordered = QTRV_TEXT("Test", "%1 then %2");
        words::Catalogue catalogue(language.toStdString());
        if (language == "pl") {
            catalogue.add("Test", "%n entries from %1",
                          {"%n wpis z %1", "%n wpisy z %1", "%n wpisów z %1"});
        } else {
            catalogue.add("Test", "%n entries from %1", {"%n Eintrag aus %1"});
        }
        catalogue.add("Test", "%1 then %2", {"erst %2, dann %1"});
        catalogue.add("Test", "unfinished", {""});
        QVERIFY(catalogue.find("Test", "unfinished", -1) == nullptr);
        QVERIFY(catalogue.find("Other", "%1 then %2", -1) == nullptr);
        words::UseCatalogue(std::move(catalogue));
        QCOMPARE(QString::fromStdString(words::SayCount(counted, count, {"a.jsonl"})), said);
        QCOMPARE(words::Say(ordered, {"A", "B"}), std::string("erst B, dann A"));
        words::UseCatalogue(words::Catalogue());
        QCOMPARE(words::Say(ordered, {"A", "B"}), std::string("A then B"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
