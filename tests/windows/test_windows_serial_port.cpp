// The Windows serial port on a real line, run under wine by tools/test_windows.sh with the
// simulated controller behind the port named in QTRV_TEST_COM_PORT (\\.\COM5): the overlapped
// form runs under wine end to end. A write goes out while the reader's read is pending, every
// report arrives whole, and closing cancels the pending read at once. (Wine queues no write
// behind a read on a synchronous handle either, so that the old form made a write wait shows on
// real Windows only.)
#include "controller_messages.h"
#include "line_settings.h"
#include "report_framer.h"
#include "windows_serial_port.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kRounds = 10;
// Longer than any wait a loaded machine gives a call that does not hang.
constexpr qint64 kHangMicroseconds = 2'000'000;

QString portUnderTest() {
    return qEnvironmentVariable("QTRV_TEST_COM_PORT");
}

LineSettings line() {
    return *ParseLineSettings(QStringLiteral("9600,N,8,1"));
}

} // namespace

class TestWindowsSerialPort : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void writesNeverWaitBehindARead();
    void closingEndsThePendingRead();
    void aMissingPortSaysSo();
};

void TestWindowsSerialPort::init() {
    if (portUnderTest().isEmpty() &&
        QByteArray(QTest::currentTestFunction()) != "aMissingPortSaysSo") {
        QSKIP("QTRV_TEST_COM_PORT names no port with the simulated controller behind it");
    }
}

// Each request is written while the reader waits for the next byte; the controller answers
// each with its report, which must arrive whole and read back as the same settings.
void TestWindowsSerialPort::writesNeverWaitBehindARead() {
    WindowsSerialPort port;
    QCOMPARE(port.open(portUnderTest(), line()), WindowsSerialPort::OpenError::None);
    QTest::qWait(100); // the reader's first read is pending by now
    ReportFramer framer;
    QObject::connect(&port, &WindowsSerialPort::received, &port, [&] {
        const QByteArray bytes = port.read(0);
        framer.append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    QList<qint64> writeMicroseconds;
    TuningParameters first;
    for (int round = 0; round < kRounds; ++round) {
        const std::string request = ReadRequest();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(port.write(QByteArray::fromStdString(request)));
        writeMicroseconds << clock.nsecsElapsed() / 1000;
        std::optional<ReportFramer::Line> report;
        QVERIFY(QTest::qWaitFor([&] { return (report = framer.nextLine()).has_value(); }, 5000));
        TuningParameters settings;
        QVERIFY2(ParseParameterReport(report->text, settings), report->text.c_str());
        // The same settings each time, as the controller holds them.
        if (round == 0) {
            first = settings;
        }
        QCOMPARE(settings, first);
        QTest::qWait(20); // the reader waits again before the next request
    }
    std::sort(writeMicroseconds.begin(), writeMicroseconds.end());
    qInfo("writes took %lld us (median), %lld us (longest)", writeMicroseconds[kRounds / 2],
          writeMicroseconds.last());
    // The reads have no timeout: a write that waited behind one would wait for a byte that only
    // the write itself can bring, for ever. The bound only keeps a slow machine from failing;
    // the figures above are the measure.
    QVERIFY2(writeMicroseconds.last() < kHangMicroseconds,
             qPrintable(QStringLiteral("%1 us").arg(writeMicroseconds.last())));
    port.close();
}

void TestWindowsSerialPort::closingEndsThePendingRead() {
    WindowsSerialPort port;
    QCOMPARE(port.open(portUnderTest(), line()), WindowsSerialPort::OpenError::None);
    QTest::qWait(200); // nothing comes: the reader waits for its first byte
    QElapsedTimer clock;
    clock.start();
    port.close();
    const qint64 took = clock.elapsed();
    qInfo("closing took %lld ms", took);
    QVERIFY(!port.isOpen());
    // A read that was not cancelled would hold the close for ever: no byte comes.
    QVERIFY2(took < kHangMicroseconds / 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    // The device was let go: it opens again.
    QCOMPARE(port.open(portUnderTest(), line()), WindowsSerialPort::OpenError::None);
    port.close();
}

void TestWindowsSerialPort::aMissingPortSaysSo() {
    WindowsSerialPort port;
    QCOMPARE(port.open(QStringLiteral("\\\\.\\COM251"), line()),
             WindowsSerialPort::OpenError::Missing);
    QVERIFY(!port.isOpen());
}

QTEST_GUILESS_MAIN(TestWindowsSerialPort)
#include "test_windows_serial_port.moc"
