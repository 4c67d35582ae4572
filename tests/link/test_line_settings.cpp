// Line settings texts: what the link takes, and how it writes them back.
#include "line_settings.h"

#include <QTest>

class TestLineSettings : public QObject {
    Q_OBJECT
  private slots:
    void readsSettings_data();
    void readsSettings();
};

void TestLineSettings::readsSettings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // empty: not understood
    QTest::addColumn<int>("baud");
    QTest::addColumn<char>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    using S = LineSettings::StopBits;
    const auto stop = [](S s) { return static_cast<int>(s); };
    QTest::newRow("the controller's") << "57600,N,8,1"
                                      << "57600,N,8,1" << 57600 << 'N' << 8 << stop(S::One);
    QTest::newRow("blanks, lower case") << " 9600 , e , 7 , 2 "
                                        << "9600,E,7,2" << 9600 << 'E' << 7 << stop(S::Two);
    QTest::newRow("one and a half") << "300,o,5,1.5"
                                    << "300,O,5,1.5" << 300 << 'O' << 5 << stop(S::OneAndHalf);
    QTest::newRow("mark") << "1200,M,6,1"
                          << "1200,M,6,1" << 1200 << 'M' << 6 << stop(S::One);
    QTest::newRow("space") << "1200,S,8,2"
                           << "1200,S,8,2" << 1200 << 'S' << 8 << stop(S::Two);
    for (const char* bad :
         {"", "57600,N,8", "57600,N,8,1,1", "0,N,8,1", "-9600,N,8,1", "fast,N,8,1", "57600,X,8,1",
          "57600,NE,8,1", "57600,,8,1", "57600,N,4,1", "57600,N,9,1", "57600,N,x,1", "57600,N,8,3",
          "57600,N,8,1.0", "57600;N;8;1"}) {
        QTest::newRow(bad) << bad << QString() << 0 << '\0' << 0 << 0;
    }
}

void TestLineSettings::readsSettings() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    const std::optional<LineSettings> settings = ParseLineSettings(text);
    QCOMPARE(settings.has_value(), !written.isEmpty());
    if (!settings) {
        return;
    }
    QCOMPARE(settings->text(), written);
    QTEST(settings->baud, "baud");
    QTEST(settings->parity, "parity");
    QTEST(settings->dataBits, "dataBits");
    QTEST(static_cast<int>(settings->stopBits), "stopBits");
}

QTEST_GUILESS_MAIN(TestLineSettings)
#include "test_line_settings.moc"
