// Reports that reach the window in pieces of any size, on the real window with the controller
// played on a pseudo-terminal: a report is taken once its line end is there, never from a text
// cut inside a field, and what follows a report stays for the next one.
#include "controller_conversation.h"
#include "indicator_shape.h"
#include "report_framer.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString kWaiting = "Waiting for QTRV to respond... check your com port!";
const QString kReceived = "Parmeters Received from Controller.";
const QString kUnreadable = "Could not read QTRV's answer; nothing was changed.";
const QByteArray kGarbage = "ERR:unknown command; controller firmware busy, try again later\r";

// Two reports that differ in every setting. A is 57 bytes; the first 50 end with a comma.
const QByteArray kA = WindowDriver::typicalReport();
const QByteArray kB = "P,00150,00090,00110,00095,00005,00040,00000,00001,00000,\r";

// What the window shows after a piece has been read.
enum class Shown {
    Unchecked,
    Waiting,    // yellow, nothing taken
    Unreadable, // yellow, nothing taken, the answer could not be read
    ReportA,
    ReportB,
};

struct Piece {
    QByteArray bytes;
    Shown shown = Shown::Unchecked;
    bool quiet = false; // let the line go quiet before looking
};
using Pieces = QList<Piece>;

struct Expected {
    TuningParameters parameters;
    QStringList boxes;
    QString tps;
    QString ebrake;
};

const Expected kShownA{{100, 95, 120, 100, 10, 50, true, false, false},
                       {"100", "095", "120", "100", "010", "050"},
                       "TPS = Reverse",
                       "Ebrake Cut = On"};
const Expected kShownB{{150, 90, 110, 95, 5, 40, false, true, false},
                       {"150", "090", "110", "095", "005", "040"},
                       "TPS = Normal",
                       "Ebrake Cut = Off"};

} // namespace

Q_DECLARE_METATYPE(Pieces)

class TestReportPieces : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void takesReportsCutAnywhere_data();
    void takesReportsCutAnywhere();
    void nothingIsHeldAcrossConnect();
    void overlongLineThenReport_data();
    void overlongLineThenReport();

  private:
    void verifyShown(Shown shown);
    QStringList boxes() const;
    std::unique_ptr<WindowDriver> d;
    QTRV* w = nullptr;
    ControllerConversation* receiver = nullptr;
};

void TestReportPieces::init() {
    d = std::make_unique<WindowDriver>();
    w = &d->window();
    receiver = w->findChild<ControllerConversation*>();
    QVERIFY(receiver);
}

void TestReportPieces::cleanup() {
    d.reset();
}

QStringList TestReportPieces::boxes() const {
    return {w->tAccel->text(), w->tDecel->text(), w->tTurn->text(),
            w->tMax->text(),   w->tMin->text(),   w->tLFB->text()};
}

void TestReportPieces::verifyShown(Shown shown) {
    switch (shown) {
    case Shown::Unchecked:
        return;
    case Shown::Waiting:
    case Shown::Unreadable:
        QCOMPARE(w->Shape1->fillColor(), QTRV::kYellow);
        QCOMPARE(w->tStatus->text(), shown == Shown::Waiting ? kWaiting : kUnreadable);
        QCOMPARE(w->parameters(), TuningParameters{});
        QCOMPARE(boxes(), QStringList(6, QString()));
        QVERIFY(!w->bSave->isEnabled());
        return;
    case Shown::ReportA:
    case Shown::ReportB: {
        const Expected& e = shown == Shown::ReportA ? kShownA : kShownB;
        QCOMPARE(w->Shape1->fillColor(), QTRV::kGreen);
        QCOMPARE(w->tStatus->text(), kReceived);
        QCOMPARE(w->parameters(), e.parameters);
        QCOMPARE(boxes(), e.boxes);
        QCOMPARE(w->bTPS->text(), e.tps);
        QCOMPARE(w->bEbrk->text(), e.ebrake);
        QVERIFY(w->bSave->isEnabled());
        return;
    }
    }
}

void TestReportPieces::takesReportsCutAnywhere_data() {
    QTest::addColumn<Pieces>("pieces");
    // Every cut point. The first piece alone is never taken: a text cut inside a field could
    // read as a wrong value (00001 as 000). Only A without its line end could be taken, once
    // the line has gone quiet, so that piece is not looked at.
    for (qsizetype cut = 1; cut < kA.size(); ++cut) {
        const Shown first = cut == kA.size() - 1 ? Shown::Unchecked : Shown::Waiting;
        const QByteArray name = cut == 50 ? "50 + 7" : "cut at " + QByteArray::number(cut);
        QTest::newRow(name.constData())
            << Pieces{{kA.left(cut), first}, {kA.mid(cut), Shown::ReportA}};
    }
    Pieces bytes;
    for (qsizetype i = 0; i < kA.size(); ++i) {
        bytes.append({kA.mid(i, 1), i < kA.size() - 2 ? Shown::Waiting : Shown::Unchecked});
    }
    bytes.last().shown = Shown::ReportA;
    QTest::newRow("byte by byte") << bytes;
    QTest::newRow("whole") << Pieces{{kA, Shown::ReportA}};
    QTest::newRow("line feed ends a report") << Pieces{{kA.chopped(1) + "\n", Shown::ReportA}};
    QTest::newRow("CR LF, then a report")
        << Pieces{{kA.chopped(1) + "\r\n", Shown::ReportA}, {kB, Shown::ReportB}};
    QTest::newRow("two reports in one write") << Pieces{{kA + kB, Shown::ReportB}};
    QTest::newRow("garbage line, then report")
        << Pieces{{kGarbage, Shown::Unreadable}, {kA, Shown::ReportA}};
    QTest::newRow("garbage line and report in one write")
        << Pieces{{kGarbage + kA, Shown::ReportA}};
    QTest::newRow("short garbage line, then report")
        << Pieces{{"ERR:busy\r", Shown::Waiting}, {kA, Shown::ReportA}};
    QTest::newRow("report, then half of the next")
        << Pieces{{kA + kB.left(30), Shown::ReportA}, {kB.mid(30), Shown::ReportB}};
    QTest::newRow("report, then all but the end of the next")
        << Pieces{{kA + kB.chopped(1), Shown::ReportA}, {"\r", Shown::ReportB}};
    QTest::newRow("flood without line ends, then a report")
        << Pieces{{QByteArray(5000, '7'), Shown::Waiting},
                  {QByteArray(3000, ','), Shown::Waiting},
                  {"\r" + kA.left(50), Shown::Unreadable},
                  {kA.mid(50), Shown::ReportA}};
    QTest::newRow("quiet report closed by a comma")
        << Pieces{{kA.chopped(1), Shown::ReportA, true}};
    QTest::newRow("quiet report, its line end late, then the next")
        << Pieces{{kA.chopped(1), Shown::ReportA, true}, {"\r" + kB, Shown::ReportB}};
    QTest::newRow("quiet, cut inside a field")
        << Pieces{{kA.left(54), Shown::Waiting, true}, {kA.mid(54), Shown::ReportA}};
    QTest::newRow("quiet, closed by a comma but short of a report")
        << Pieces{{kA.left(50), Shown::Waiting, true}, {kA.mid(50), Shown::ReportA}};
    QTest::newRow("quiet, closed by a comma but not a report")
        << Pieces{{kGarbage.chopped(1) + ",", Shown::Waiting, true}, {"\r" + kA, Shown::ReportA}};
}

void TestReportPieces::takesReportsCutAnywhere() {
    QFETCH(Pieces, pieces);
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    auto* quiet = receiver->findChild<QTimer*>();
    QVERIFY(quiet);
    for (const Piece& piece : pieces) {
        QVERIFY(d->controller().write(piece.bytes));
        QVERIFY(d->controller().waitUntilTaken(5000));
        if (piece.quiet) {
            QVERIFY(QTest::qWaitFor([&] { return !quiet->isActive(); }, 5000));
        }
        QVERIFY(receiver->held() <= ReportFramer::kCapacity);
        verifyShown(piece.shown);
        if (QTest::currentTestFailed()) {
            qWarning("after the piece %s", piece.bytes.left(80).toPercentEncoding().constData());
            return;
        }
    }
}

void TestReportPieces::nothingIsHeldAcrossConnect() {
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QVERIFY(d->controller().write(kA + kB.left(52)));
    QVERIFY(d->controller().waitUntilTaken(5000));
    verifyShown(Shown::ReportA);
    QCOMPARE(receiver->held(), std::size_t(52));
    d->click(w->bOpen);
    QCOMPARE(w->tStatus->text(), QString("Disconnected."));
    QCOMPARE(receiver->held(), std::size_t(0));
    // A new link starts afresh: the old half would spoil this report.
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QVERIFY(d->controller().write(kB));
    QVERIFY(d->controller().waitUntilTaken(5000));
    verifyShown(Shown::ReportB);
}

// A line longer than the receive buffer is read to its end, however little of it is left, so
// its line end is seen: the answer could not be read, and the next report is taken in.
void TestReportPieces::overlongLineThenReport_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("1,025 bytes") << 1025;
    QTest::newRow("4,100 bytes") << 4100;
    QTest::newRow("1 MiB") << 1024 * 1024;
}

void TestReportPieces::overlongLineThenReport() {
    QFETCH(int, length);
    QCOMPARE(d->connectLink(), QByteArray("R\r"));
    QVERIFY(d->controller().write(QByteArray(length, 'A') + "\r"));
    QVERIFY(d->controller().waitUntilTaken(10000));
    verifyShown(Shown::Unreadable);
    QVERIFY(d->controller().write(kA));
    QVERIFY(d->controller().waitUntilTaken(5000));
    verifyShown(Shown::ReportA);
}

QTEST_MAIN(TestReportPieces)
#include "test_report_pieces.moc"
