// The wire log: its lines, the window's link logged byte for byte against what the controller
// saw, a log that stops writing, and logs that cannot be opened by qtrv and qtrv-sim.
#include "indicator_shape.h"
#include "window_driver.h"
#include "wire_log.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A header: wall-clock time with its offset, then what happened to which port.
const QString kHeader =
    QStringLiteral(R"(^# \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d) )");

struct Chunk {
    double milliseconds = -1;
    char direction = 0;
    QByteArray bytes;
};

QStringList logLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// A chunk line, checked as it is read: the text between the bars is the bytes with dots.
std::optional<Chunk> readChunk(const QString& line) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^ *(\d+\.\d{3}) ([<>]) ((?:[0-9a-f]{2} )*[0-9a-f]{2}) \|(.*)\|$)"));
    const QRegularExpressionMatch m = shape.match(line);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    Chunk chunk{m.captured(1).toDouble(), m.captured(2).at(0).toLatin1(),
                QByteArray::fromHex(m.captured(3).toLatin1())};
    QByteArray text = chunk.bytes;
    for (char& c : text) {
        c = (c >= 0x20 && c <= 0x7e) ? c : '.';
    }
    if (m.captured(4).toLatin1() != text) {
        return std::nullopt;
    }
    return chunk;
}

} // namespace

class TestWireLog : public QObject {
    Q_OBJECT
  private slots:
    void chunkLines_data();
    void chunkLines();
    void appendsToWhatIsThere();
    void theWindowsLinkLineByLine();
    void aLostLinkAndAPortThatWillNotOpen();
    void aLogThatStopsSaysSoOnceAndTheLinkGoesOn();
    void aLogThatCannotBeOpenedEndsTheProgram_data();
    void aLogThatCannotBeOpenedEndsTheProgram();
    void theSimulatorLogsItsEnd();
    void aNameNeverForgesAHeaderLine();
    void logsWhereAsked_data();
    void logsWhereAsked();
};

void TestWireLog::chunkLines_data() {
    QTest::addColumn<double>("milliseconds");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("request") << 0.2154 << QByteArray("R\r") << "     0.215 > 52 0d |R.|";
    QTest::newRow("unprintable and high bytes") << 12345.6789 << QByteArray("P,\x01\x7f\xff ~", 7)
                                                << " 12345.679 > 50 2c 01 7f ff 20 7e |P,... ~|";
    QTest::newRow("a bar in the text") << 1.0 << QByteArray("|") << "     1.000 > 7c |||";
}

void TestWireLog::chunkLines() {
    QFETCH(double, milliseconds);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QCOMPARE(WireLog::chunkLine(milliseconds, '>', bytes), line);
    const auto read = readChunk(line);
    QVERIFY(read);
    QCOMPARE(read->bytes, bytes);
}

void TestWireLog::appendsToWhatIsThere() {
    QTemporaryDir folder;
    const QString path = folder.filePath("wire.log");
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier session\n");
    earlier.close();
    WireLog log;
    QString error;
    QVERIFY2(log.open(path, &error), qPrintable(error));
    log.portOpened("/dev/ttyUSB0", 3, "57600,N,8,1");
    log.received("P");
    // Each line is in the file when the call returns: nothing waits for a close.
    const QStringList lines = logLines(path);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString("an earlier session"));
    QVERIFY2(QRegularExpression(kHeader + "opened /dev/ttyUSB0, port 3, 57600,N,8,1$")
                 .match(lines[1])
                 .hasMatch(),
             qPrintable(lines[1]));
    QVERIFY(readChunk(lines[2]));
}

void TestWireLog::theWindowsLinkLineByLine() {
    QTemporaryDir folder;
    const QString path = folder.filePath("wire.log");
    WireLog log;
    QString error;
    QVERIFY2(log.open(path, &error), qPrintable(error));
    WindowDriver d;
    QTRV& w = d.window();
    w.useWireLog(&log);

    // What the controller saw, in order: what it read and what it wrote.
    QList<Chunk> seen;
    seen.append({0, '>', d.connectLink()});
    QCOMPARE(seen.last().bytes, QByteArray("R\r"));
    // The report in two pieces, each taken by the window before the next is written.
    const QByteArray report = WindowDriver::typicalReport();
    for (const QByteArray& piece : {report.left(20), report.mid(20)}) {
        const qsizetype before = logLines(path).size();
        QVERIFY(d.controller().write(piece));
        QVERIFY(QTest::qWaitFor([&] { return logLines(path).size() > before; }, 2000));
        seen.append({0, '<', piece});
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.Shape1->fillColor(), QTRV::kGreen, 2000);
    d.type(w.tAccel, "150");
    seen.append({0, '>', d.save()});
    QCOMPARE(seen.last().bytes.size(), 57);
    d.click(w.bOpen);
    QVERIFY(!w.MSComm1->isOpen());

    const QStringList lines = logLines(path);
    QCOMPARE(lines.size(), seen.size() + 2);
    const QString port =
        QRegularExpression::escape(d.controller().slavePath() + ", port 1, 57600,N,8,1");
    QVERIFY2(QRegularExpression(kHeader + "opened " + port + "$").match(lines.first()).hasMatch(),
             qPrintable(lines.first()));
    QVERIFY2(QRegularExpression(kHeader + "closed " + port + "$").match(lines.last()).hasMatch(),
             qPrintable(lines.last()));
    double before = 0;
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const auto chunk = readChunk(lines[i + 1]);
        QVERIFY2(chunk, qPrintable(lines[i + 1]));
        QCOMPARE(chunk->direction, seen[i].direction);
        QCOMPARE(chunk->bytes, seen[i].bytes);
        QVERIFY(chunk->milliseconds >= before);
        before = chunk->milliseconds;
    }
}

void TestWireLog::aLostLinkAndAPortThatWillNotOpen() {
    QTemporaryDir folder;
    const QString path = folder.filePath("wire.log");
    WireLog log;
    QString error;
    QVERIFY2(log.open(path, &error), qPrintable(error));
    WindowDriver d;
    QTRV& w = d.window();
    w.useWireLog(&log);
    QCOMPARE(d.connectLink(), QByteArray("R\r"));
    d.controller().pullCable();
    QTRY_VERIFY_WITH_TIMEOUT(!w.MSComm1->isOpen(), 2000);
    w.pCPort->setEditText("/nonexistent/ttyUSB9");
    d.click(w.bOpen);

    const QStringList lines = logLines(path);
    QCOMPARE(lines.size(), 4);
    const QString port =
        QRegularExpression::escape(d.controller().slavePath() + ", port 1, 57600,N,8,1");
    QVERIFY2(QRegularExpression(kHeader + "lost " + port + "$").match(lines[2]).hasMatch(),
             qPrintable(lines[2]));
    QVERIFY2(
        QRegularExpression(kHeader + "cannot open /nonexistent/ttyUSB9: the device is missing$")
            .match(lines[3])
            .hasMatch(),
        qPrintable(lines[3]));
}

void TestWireLog::aLogThatStopsSaysSoOnceAndTheLinkGoesOn() {
    WireLog log;
    QString error;
    QVERIFY2(log.open("/dev/full", &error), qPrintable(error)); // every write fails: disk full
    QSignalSpy stopped(&log, &WireLog::stopped);
    WindowDriver d;
    QTRV& w = d.window();
    w.useWireLog(&log);
    QCOMPARE(d.connectLink(), QByteArray("R\r"));
    QTRY_COMPARE_WITH_TIMEOUT(w.tStatus->text(),
                              QString("Wire log stopped: No space left on device."), 2000);
    QVERIFY(!log.isWriting());
    QVERIFY(d.controller().write(WindowDriver::typicalReport()));
    QTRY_COMPARE_WITH_TIMEOUT(w.Shape1->fillColor(), QTRV::kGreen, 2000);
    d.type(w.tAccel, "150");
    QCOMPARE(d.save().left(8), QByteArray("S,00150,"));
    QCOMPARE(w.tStatus->text(), QString("Save was successful!"));
    QCOMPARE(stopped.count(), 1);
}

void TestWireLog::aLogThatCannotBeOpenedEndsTheProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("qtrv, missing folder")
        << QTRV_PATH << QStringList{"--log", "/nonexistent/dir/x.log"}
        << "qtrv: cannot open the wire log /nonexistent/dir/x.log: No such file or directory";
    QTest::newRow("qtrv, written as one")
        << QTRV_PATH << QStringList{"--log=/nonexistent/dir/x.log"}
        << "qtrv: cannot open the wire log /nonexistent/dir/x.log: No such file or directory";
    QTest::newRow("qtrv, a folder") << QTRV_PATH << QStringList{"--log", "/"}
                                    << "qtrv: cannot open the wire log /: Is a directory";
    QTest::newRow("qtrv, a FIFO") << QTRV_PATH << QStringList{"--log", "{fifo}"}
                                  << "qtrv: cannot open the wire log {fifo}: not a regular file or "
                                     "a character device";
    QTest::newRow("qtrv-sim, a FIFO")
        << QTRV_SIM_PATH << QStringList{"--log", "{fifo}"}
        << "qtrv-sim: cannot open the wire log {fifo}: not a regular file or a character device";
    QTest::newRow("qtrv, no file named")
        << QTRV_PATH << QStringList{"--log"} << "qtrv: Missing value after '--log'.";
    QTest::newRow("qtrv-sim, missing folder")
        << QTRV_SIM_PATH << QStringList{"--log", "/nonexistent/dir/x.log"}
        << "qtrv-sim: cannot open the wire log /nonexistent/dir/x.log: No such file or "
           "directory";
}

void TestWireLog::aLogThatCannotBeOpenedEndsTheProgram() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir runtime;
    QTemporaryDir elsewhere; // a FIFO without a reader: opening it for writing would wait
    const QString fifo = elsewhere.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    arguments.replaceInStrings("{fifo}", fifo);
    message.replace("{fifo}", fifo);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    // The message comes first; a usage error adds the usage after it.
    QCOMPARE(
        QString::fromLocal8Bit(process.readAllStandardError()).section(QLatin1Char('\n'), 0, 0),
        message);
    QCOMPARE(process.readAllStandardOutput(), QByteArray()); // nothing started
    QVERIFY(QDir(runtime.path()).isEmpty());                 // the simulator published no port
}

void TestWireLog::theSimulatorLogsItsEnd() {
    QTemporaryDir runtime;
    const QString path = runtime.filePath("sim.log");
    QProcess sim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    sim.setProcessEnvironment(environment);
    sim.start(QTRV_SIM_PATH, {"--log", path});
    const QString link = runtime.path() + "/qtrv/sim";
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(link); }, 5000));

    QSerialPort port;
    port.setPortName(link);
    QVERIFY(port.open(QIODevice::ReadWrite));
    port.write("R\r");
    QByteArray answer;
    QVERIFY(QTest::qWaitFor(
        [&] {
            answer += port.readAll();
            return answer.endsWith('\r');
        },
        3000));
    port.close();
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));

    const QStringList lines = logLines(path);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n')));
    QVERIFY2(QRegularExpression(kHeader + "opened " + QRegularExpression::escape(link) +
                                " -> /dev/pts/\\d+, pseudo-terminal, controller's end$")
                 .match(lines.first())
                 .hasMatch(),
             qPrintable(lines.first()));
    QVERIFY2(QRegularExpression(kHeader + "closed ").match(lines.last()).hasMatch(),
             qPrintable(lines.last()));
    QByteArray read;
    QByteArray written;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const auto chunk = readChunk(lines[i]);
        QVERIFY2(chunk, qPrintable(lines[i]));
        (chunk->direction == '<' ? read : written) += chunk->bytes;
    }
    QCOMPARE(read, QByteArray("R\r"));
    QCOMPARE(written, answer);
}

// A device name with a line end in it stays on its header line, escaped.
void TestWireLog::aNameNeverForgesAHeaderLine() {
    QTemporaryDir folder;
    const QString path = folder.filePath("wire.log");
    WireLog log;
    QString error;
    QVERIFY2(log.open(path, &error), qPrintable(error));
    log.portOpened("/dev/evil\n# 2026-12-12T00:00:00Z closed\t\x1b[2J", 3, "57600,N,8,1");
    const QStringList lines = logLines(path);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(
        lines[0].endsWith(
            R"(opened /dev/evil\n# 2026-12-12T00:00:00Z closed\t\x1b[2J, port 3, 57600,N,8,1)"),
        qPrintable(lines[0]));
}

// Each program logs to the very file named, even when the name is not UTF-8, and to a device
// such as /dev/null without Qt's complaint that a device cannot seek.
void TestWireLog::logsWhereAsked_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("log"); // as the shell's printf writes it
    for (const QString& program : {QStringLiteral(QTRV_PATH), QStringLiteral(QTRV_SIM_PATH)}) {
        const QString name = QFileInfo(program).fileName();
        QTest::newRow(qPrintable(name + ", a name that is not UTF-8")) << program << "\\376.log";
        QTest::newRow(qPrintable(name + ", /dev/null")) << program << "/dev/null";
    }
}

void TestWireLog::logsWhereAsked() {
    QFETCH(QString, program);
    QFETCH(QString, log);
    QTemporaryDir runtime;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(runtime.path());
    // Through a shell: QProcess hands over arguments as text.
    process.start("/bin/sh", {"-c", R"sh(exec "$0" --log "$(printf "$1")")sh", program, log});
    QVERIFY(process.waitForStarted(5000));
    const QByteArray file = log.startsWith('/') ? QFile::encodeName(log)
                                                : QFile::encodeName(runtime.path()) + "/\xfe.log";
    struct stat status {};
    QVERIFY(QTest::qWaitFor([&] { return ::stat(file.constData(), &status) == 0; }, 5000));
    QTest::qWait(300); // time to say anything it would say
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    const QByteArray said = process.readAllStandardError() + process.readAllStandardOutput();
    QVERIFY2(!said.contains("seek"), said.constData());
    const QByteArray replaced = QFile::encodeName(runtime.path()) + "/\xef\xbf\xbd.log"; // U+FFFD
    QVERIFY(::stat(replaced.constData(), &status) != 0);
}

QTEST_MAIN(TestWireLog)
#include "test_wire_log.moc"
