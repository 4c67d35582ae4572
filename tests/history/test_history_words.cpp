// The history's lines keep what happened in English whatever the catalogue in use; a user reads
// it in the language in use. The catalogue here writes every text it is asked for «IN CAPITALS».
#include "history_line.h"
#include "say.h"

#include "capitals.h"

#include <QTest>

#include <string>

class TestHistoryWords : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { words::UseLookup(nullptr); }
    void keepsLinesInEnglish_data();
    void keepsLinesInEnglish();
};

void TestHistoryWords::keepsLinesInEnglish_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("said");
    QTest::newRow("read") << int(history::Kind::Read) << "read from QTRV"
                          << "«READ FROM QTRV»";
    QTest::newRow("saved") << int(history::Kind::Saved) << "saved"
                           << "«SAVED»";
    QTest::newRow("read back") << int(history::Kind::ReadBack) << "read back"
                               << "«READ BACK»";
}

void TestHistoryWords::keepsLinesInEnglish() {
    QFETCH(int, kind);
    QFETCH(QString, english);
    QFETCH(QString, said);
    const TuningParameters before{100, 95, 130, 100, 10, 50, false, false, false};
    TuningParameters after = before;
    after.TpsReverse = true;
    history::LineEntry entry{1765567201123, "qtrv", "sim", 2, static_cast<history::Kind>(kind),
                             after,         before, {6}};
    const std::string line = history::EntryLineText(entry);
    QVERIFY(line.find("\"kind\":\"" + english.toStdString() + "\"") != std::string::npos);
    QCOMPARE(QString::fromStdString(history::SayKind(entry.kind)), english);
    words::UseLookup(&test_words::Capitals);
    QCOMPARE(history::EntryLineText(entry), line);
    const auto read = history::ParseEntryLine(line);
    QVERIFY(read);
    QCOMPARE(int(read->kind), kind);
    QCOMPARE(QString::fromStdString(std::string(history::KindWords(read->kind))), english);
    QCOMPARE(QString::fromStdString(history::SayKind(read->kind)), said);
}

QTEST_APPLESS_MAIN(TestHistoryWords)
#include "test_history_words.moc"
