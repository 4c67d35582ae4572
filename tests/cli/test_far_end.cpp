// What a far end sends that is not an answer, played on a pseudo-terminal against both programs,
// the window and the real qtrvctl binary: a flood is never a report, however it arrives; a
// report without a line end, in pieces as a USB adapter hands them over, is; and our own
// commands coming back from an echoing line are never taken for the controller's answer.
#include "indicator_shape.h"
#include "qtrvctl_process.h"
#include "window_driver.h"
#include "wire_log.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kReport = "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";
const QByteArray kUnended = kReport.chopped(1);
const TuningParameters kReported{100, 95, 120, 100, 10, 50, true, false, false};
const QByteArray kReportedLines = "acceleration 100\ndeceleration 95\nturning 120\n"
                                  "max_output 100\nmin_output 10\nlfb_threshold 50\n"
                                  "tps_reverse true\nebrake_cut_off false\ncalibrate_g false\n";
const QByteArray kSave = "S,00150,00095,00120,00100,00010,00050,00001,00000,00000,\r";

// Bytes the far end writes, then how long it pauses.
struct Piece {
    QByteArray bytes;
    int pauseMilliseconds = 0;
};
using Pieces = QList<Piece>;

enum class Program { Window, Read, Write };

// A controller that never ends its line: "1,2,3,1,2,3,..."
QByteArray flood(qsizetype size) {
    QByteArray text;
    while (text.size() < size) {
        text += "1,2,3,";
    }
    text.truncate(size);
    return text;
}

Pieces cut(const QByteArray& text, qsizetype size, int pauseMilliseconds) {
    Pieces pieces;
    for (qsizetype at = 0; at < text.size(); at += size) {
        pieces.append({text.mid(at, size), pauseMilliseconds});
    }
    return pieces;
}

// Writes the pieces while `goOn` holds.
bool feed(PtyPair& farEnd, const Pieces& pieces, const std::function<bool()>& goOn) {
    for (const Piece& piece : pieces) {
        if (!goOn()) {
            return true;
        }
        if (!farEnd.write(piece.bytes)) {
            return false;
        }
        QTest::qWait(piece.pauseMilliseconds);
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(Program)

class TestFarEnd : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void noiseIsNeverAReport_data();
    void noiseIsNeverAReport();
    void echoesAreNotAnswers_data();
    void echoesAreNotAnswers();

  private:
    void runWindow(const Pieces& pieces, bool isReport);
    void runQtrvctl(Program program, const Pieces& pieces, bool isReport);
    void startQtrvctl(const QStringList& arguments);
    bool finished();

    std::unique_ptr<PtyPair> m_controller;
    std::unique_ptr<QtrvctlProcess> m_ctl;
    QTemporaryDir m_files;
};

void TestFarEnd::init() {
    QVERIFY(m_files.isValid());
    m_controller = std::make_unique<PtyPair>();
    m_ctl = std::make_unique<QtrvctlProcess>(QStringLiteral(QTRVCTL_PATH), m_files.path());
}

void TestFarEnd::cleanup() {
    m_ctl.reset();
    m_controller.reset();
}

void TestFarEnd::startQtrvctl(const QStringList& arguments) {
    QVERIFY(m_ctl->begin(arguments));
}

bool TestFarEnd::finished() {
    return m_ctl->finish();
}

void TestFarEnd::noiseIsNeverAReport_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<bool>("isReport");
    const QByteArray noise = flood(200 * 1024);
    // A report cut after each comma, each piece as late as a USB adapter's latency timer may
    // hand it over.
    Pieces atCommas;
    for (const QByteArray& field : kUnended.split(',')) {
        if (!field.isEmpty()) {
            atCommas.append({field + ",", 16});
        }
    }
    const struct {
        const char* name;
        Pieces pieces;
        bool isReport;
    } cases[] = {
        {"flood in bursts of 1 KiB, 20 ms apart", cut(noise, 1024, 20), false},
        {"flood in bursts of 64 bytes, 200 ms apart", cut(noise.left(64 * 12), 64, 200), false},
        {"continuous flood", cut(noise, 4096, 0), false},
        {"report without line end, cut at commas 16 ms apart", atCommas, true},
        {"report without line end, then silence", {{kUnended, 0}}, true},
    };
    const struct {
        const char* name;
        Program program;
    } programs[] = {{"window", Program::Window},
                    {"qtrvctl read", Program::Read},
                    {"qtrvctl write", Program::Write}};
    for (const auto& c : cases) {
        for (const auto& p : programs) {
            QTest::addRow("%s: %s", p.name, c.name) << p.program << c.pieces << c.isReport;
        }
    }
}

void TestFarEnd::noiseIsNeverAReport() {
    QFETCH(Program, program);
    QFETCH(Pieces, pieces);
    QFETCH(bool, isReport);
    if (program == Program::Window) {
        runWindow(pieces, isReport);
    } else {
        runQtrvctl(program, pieces, isReport);
    }
}

void TestFarEnd::runWindow(const Pieces& pieces, bool isReport) {
    WindowDriver d;
    QTRV& w = d.window();
    QCOMPARE(d.connectLink(), QByteArray("R\r"));
    QVERIFY(feed(d.controller(), pieces, [] { return true; }));
    QVERIFY(d.controller().waitUntilTaken(5000));
    if (isReport) {
        QTRY_COMPARE_WITH_TIMEOUT(w.Shape1->fillColor(), QTRV::kGreen, 5000);
        QCOMPARE(w.parameters(), kReported);
        QCOMPARE(w.tStatus->text(), QString("Parmeters Received from Controller."));
        return;
    }
    QTest::qWait(500); // past the quiet gap: nothing may be taken once the line is quiet
    QCOMPARE(w.Shape1->fillColor(), QTRV::kYellow);
    QCOMPARE(w.parameters(), TuningParameters{});
    QCOMPARE(w.tStatus->text(), QString("Waiting for QTRV to respond... check your com port!"));
}

void TestFarEnd::runQtrvctl(Program program, const Pieces& pieces, bool isReport) {
    const QString port = m_controller->slavePath();
    QStringList arguments{program == Program::Read ? "read" : "write", "--port", port, "--timeout",
                          isReport ? "10" : "2"};
    if (program == Program::Write) {
        arguments << "acceleration=150";
    }
    startQtrvctl(arguments);
    QCOMPARE(m_controller->read(10000, 2), QByteArray("R\r"));
    QVERIFY(feed(*m_controller, pieces, [&] { return m_ctl->state() != QProcess::NotRunning; }));
    if (program == Program::Write && isReport) {
        QCOMPARE(m_controller->read(10000, kSave.size()), kSave);
    }
    QVERIFY(finished());
    const QByteArray errors = m_ctl->readAllStandardError();
    if (isReport) {
        QCOMPARE(m_ctl->exitCode(), 0);
        if (program == Program::Read) {
            QCOMPARE(m_ctl->readAllStandardOutput(), kReportedLines);
        }
        return;
    }
    QVERIFY2(errors.contains("No answer from QTRV on port " + port.toUtf8() + " within 2 s"),
             errors.constData());
    QCOMPARE(m_ctl->exitCode(), 4);
    QCOMPARE(m_controller->read(0), QByteArray()); // no save command
}

// The line gives back every byte it is sent, before the controller's own answer.
void TestFarEnd::echoesAreNotAnswers_data() {
    QTest::addColumn<Program>("program");
    QTest::newRow("window") << Program::Window;
    QTest::newRow("qtrvctl write --verify") << Program::Write;
}

void TestFarEnd::echoesAreNotAnswers() {
    QFETCH(Program, program);
    if (program == Program::Window) {
        WindowDriver d;
        QTRV& w = d.window();
        QCOMPARE(d.connectLink(), QByteArray("R\r"));
        QVERIFY(d.controller().write("R\r" + kReport));
        QTRY_COMPARE_WITH_TIMEOUT(w.Shape1->fillColor(), QTRV::kGreen, 5000);
        QCOMPARE(w.tStatus->text(), QString("Parmeters Received from Controller."));
        d.type(w.tAccel, "150");
        QCOMPARE(d.save(), kSave);
        QVERIFY(d.controller().write(kSave));
        QVERIFY(d.controller().waitUntilTaken(5000));
        QTest::qWait(300); // past the quiet gap
        QCOMPARE(w.tStatus->text(), QString("Save was successful!"));
        QCOMPARE(w.parameters(), kReported);
        QCOMPARE(w.tAccel->text(), QString("150"));
        return;
    }
    // The controller never takes the save: it still holds 100.
    const QString log = m_files.filePath("wire.log");
    startQtrvctl({"write", "--port", m_controller->slavePath(), "--timeout", "10", "--verify",
                  "--log", log, "acceleration=150"});
    QCOMPARE(m_controller->read(10000, 2), QByteArray("R\r"));
    QVERIFY(m_controller->write("R\r" + kReport));
    const QByteArray sent = m_controller->read(10000, kSave.size() + 2);
    QCOMPARE(sent, kSave + "R\r");
    QVERIFY(m_controller->write(sent + kReport));
    QVERIFY(finished());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains("acceleration (sent 150, QTRV holds 100)"), errors.constData());
    QCOMPARE(m_ctl->exitCode(), 5);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("# our own command came back (an echo): not a report"), 3);
}

QTEST_MAIN(TestFarEnd)
#include "test_far_end.moc"
