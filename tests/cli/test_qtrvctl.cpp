// qtrvctl, the real binary, against a controller played on a pseudo-terminal: the bytes on the
// wire, standard output and the exit status of every command and every way it can fail.
#include "qtrvctl_process.h"
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kReport = "P,00100,00095,00120,00100,00010,00050,00001,00000,00000,\r";
const QByteArray kReportedLines = "acceleration 100\ndeceleration 95\nturning 120\n"
                                  "max_output 100\nmin_output 10\nlfb_threshold 50\n"
                                  "tps_reverse true\nebrake_cut_off false\ncalibrate_g false\n";
// What the controller reports and what a save command carries, from the nine settings.
QByteArray report(const QByteArray& fields) {
    return "P," + fields + ",\r";
}
QByteArray saveCommand(const QByteArray& fields) {
    return "S," + fields + ",\r";
}
const QByteArray kReportedFields = "00100,00095,00120,00100,00010,00050,00001,00000,00000";
// Long enough for a loaded machine; a report the test sends comes at once.
const QString kTimeout = QStringLiteral("10");

// The lock file serial programs leave for a device, as /run/lock/LCK..pts_3 for /dev/pts/3.
QString lockPathFor(const QString& device) {
    QString name = device;
    name.remove(0, 5).replace('/', '_');
    return "/run/lock/LCK.." + name;
}

} // namespace

class TestQtrvctl : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void helpAndVersion();
    void linksNoGuiLibrary();
    void listsPortsWithoutTouchingThem();
    void reads_data();
    void reads();
    void withoutPortTheLowestThatCanBeOpened();
    void namesThePortAndItsDevice();
    void writes_data();
    void writes();
    void verifies_data();
    void verifies();
    void badInputSendsNothing_data();
    void badInputSendsNothing();
    void noReport_data();
    void noReport();
    void portThatCannotBeOpened_data();
    void portThatCannotBeOpened();
    void busyPortAndItsLockLeftAlone();
    void pulledCable_data();
    void pulledCable();
    void logsTheWire();
    void aLogThatCannotBeOpenedSendsNothing();
    void stopSignalClosesThePort_data();
    void stopSignalClosesThePort();
    void outputThatDoesNotArriveIsAnError_data();
    void outputThatDoesNotArriveIsAnError();
    void writeChangesOnlyWhatItWasAsked_data();
    void writeChangesOnlyWhatItWasAsked();
    void readSaysWhatAWriteWouldRefuse();
    void portNamesAreShownEscaped();
    void fileNamesAreTakenByTheirBytes();
    void aLogToDevNullIsQuiet();

  private:
    void start(const QStringList& arguments, const QByteArray& input = {});
    // Waits for qtrvctl to end; false when it did not.
    bool finish();
    // Answers the read request qtrvctl sends with `answer`; false when no request came.
    bool answerRequest(const QByteArray& answer);
    QString writeFile(const QString& name, const QByteArray& contents);

    QTemporaryDir m_runtime; // the virtual port folder of this run, and its files
    std::unique_ptr<PtyPair> m_controller;
    std::unique_ptr<QtrvctlProcess> m_ctl;
    QString m_lockToRemove;
};

void TestQtrvctl::init() {
    QVERIFY(m_runtime.isValid());
    m_controller = std::make_unique<PtyPair>();
    m_ctl = std::make_unique<QtrvctlProcess>(QStringLiteral(QTRVCTL_PATH), m_runtime.path());
}

void TestQtrvctl::cleanup() {
    m_ctl.reset();
    m_controller.reset();
    if (!m_lockToRemove.isEmpty()) {
        QFile::remove(m_lockToRemove);
        m_lockToRemove.clear();
    }
    QDir(m_runtime.filePath("qtrv")).removeRecursively();
}

void TestQtrvctl::start(const QStringList& arguments, const QByteArray& input) {
    QVERIFY(m_ctl->begin(arguments, input));
}

bool TestQtrvctl::finish() {
    return m_ctl->finish();
}

bool TestQtrvctl::answerRequest(const QByteArray& answer) {
    return QtrvctlProcess::answerRequest(*m_controller, answer);
}

QString TestQtrvctl::writeFile(const QString& name, const QByteArray& contents) {
    QFile file(m_runtime.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        return {};
    }
    return file.fileName();
}

void TestQtrvctl::helpAndVersion() {
    start({"--help"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    const QByteArray help = m_ctl->readAllStandardOutput();
    QVERIFY(help.contains("qtrvctl ports [--json]\n"));
    QVERIFY(help.contains("qtrvctl read  [--port P] [--timeout SECONDS] [--json]\n"));
    QVERIFY(help.contains("qtrvctl write [--port P] [--timeout SECONDS] [--verify] (FILE | - | @N "
                          "| KEY=VALUE)...\n"));
    start({"--version"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    QCOMPARE(m_ctl->readAllStandardOutput(), QByteArray("qtrvctl 2.0.0\n"));
}

// Qt Core and Serial Port only: no GUI library is loaded, which keeps the start quick.
void TestQtrvctl::linksNoGuiLibrary() {
    QProcess ldd;
    ldd.start("ldd", {QStringLiteral(QTRVCTL_PATH)});
    QVERIFY(ldd.waitForFinished(10000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    QVERIFY2(libraries.contains("libQt6Core") && libraries.contains("libQt6SerialPort"),
             libraries.constData());
    QVERIFY2(!libraries.contains("libQt6Gui") && !libraries.contains("libQt6Widgets"),
             libraries.constData());
}

void TestQtrvctl::listsPortsWithoutTouchingThem() {
    QVERIFY(QDir(m_runtime.path()).mkpath("qtrv"));
    const QString link = m_runtime.filePath("qtrv/controller");
    QVERIFY(QFile::link(m_controller->slavePath(), link));
    start({"ports"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    const QList<QByteArray> lines = m_ctl->readAllStandardOutput().split('\n');
    QByteArray ours;
    for (const QByteArray& line : lines) {
        if (line.contains(link.toUtf8())) {
            ours = line;
        }
    }
    const QList<QByteArray> fields = ours.split('\t');
    QCOMPARE(fields.size(), 4);
    QVERIFY(fields[0].toInt() >= 1);
    QCOMPARE(fields[1], link.toUtf8());
    QVERIFY(fields[2].contains(m_controller->slavePath().toUtf8()));
    QCOMPARE(fields[3], QByteArray("free"));

    // Held by another program: busy, with the holder's process id; JSON for scripts.
    m_lockToRemove = lockPathFor(m_controller->slavePath());
    QFile lock(m_lockToRemove);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(::getpid()) + "\n");
    lock.close();
    start({"ports", "--json"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    const QJsonDocument json = QJsonDocument::fromJson(m_ctl->readAllStandardOutput());
    QVERIFY(json.isArray());
    QJsonObject entry;
    for (const QJsonValue& port : json.array()) {
        if (port["device"].toString() == link) {
            entry = port.toObject();
        }
    }
    QCOMPARE(entry["port"].toInt(), fields[0].toInt());
    QCOMPARE(entry["state"].toString(), QString("busy"));
    QCOMPARE(entry["pid"].toInteger(), qint64(::getpid()));
    QVERIFY(entry["description"].toString().contains(m_controller->slavePath()));
    QVERIFY(m_controller->read(0).isEmpty()); // nothing was written to the device
}

void TestQtrvctl::reads_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<QByteArray>>("answer"); // sent in pieces
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("key value") << QStringList{} << QList<QByteArray>{kReport} << kReportedLines;
    QTest::newRow("in pieces, after noise")
        << QStringList{} << QList<QByteArray>{"\r\nstale,tail\r", kReport.left(20), kReport.mid(20)}
        << kReportedLines;
    QTest::newRow("no line end: taken once the line is quiet")
        << QStringList{} << QList<QByteArray>{kReport.chopped(1)} << kReportedLines;
    QTest::newRow("json") << QStringList{"--json"} << QList<QByteArray>{kReport}
                          << QByteArray("{\n    \"format\": \"qtrv-settings\",\n"
                                        "    \"version\": 1,\n    \"acceleration\": 100,\n"
                                        "    \"deceleration\": 95,\n    \"turning\": 120,\n"
                                        "    \"max_output\": 100,\n    \"min_output\": 10,\n"
                                        "    \"lfb_threshold\": 50,\n    \"tps_reverse\": true,\n"
                                        "    \"ebrake_cut_off\": false,\n"
                                        "    \"calibrate_g\": false\n}\n");
    QTest::newRow("fractions as reported")
        << QStringList{} << QList<QByteArray>{"P,12.5,95,120,100,10,50.25,0,1,0,\r"}
        << QByteArray("acceleration 12.5\ndeceleration 95\nturning 120\nmax_output 100\n"
                      "min_output 10\nlfb_threshold 50.25\ntps_reverse false\n"
                      "ebrake_cut_off true\ncalibrate_g false\n");
}

void TestQtrvctl::reads() {
    QFETCH(QStringList, options);
    QFETCH(QList<QByteArray>, answer);
    QFETCH(QByteArray, printed);
    start(QStringList{"read", "--port", m_controller->slavePath(), "--timeout", kTimeout} +
          options);
    QVERIFY(answerRequest(answer.first()));
    for (const QByteArray& piece : answer.mid(1)) {
        QVERIFY(m_controller->write(piece));
    }
    QVERIFY(finish());
    QCOMPARE(m_ctl->readAllStandardError(), QByteArray());
    QCOMPARE(m_ctl->exitCode(), 0);
    QCOMPARE(m_ctl->readAllStandardOutput(), printed);
    QVERIFY(m_controller->read(0).isEmpty()); // the request only
}

// As the window preselects: the lowest port that can be opened now.
void TestQtrvctl::withoutPortTheLowestThatCanBeOpened() {
    QVERIFY(QDir(m_runtime.path()).mkpath("qtrv"));
    const QString link = m_runtime.filePath("qtrv/controller");
    QVERIFY(QFile::link(m_controller->slavePath(), link));
    start({"ports", "--json"});
    QVERIFY(finish());
    QString lowestFree;
    for (const QJsonValue& port : QJsonDocument::fromJson(m_ctl->readAllStandardOutput()).array()) {
        if (port["state"].toString() == "free" && port["port"].toInt() <= 16) {
            lowestFree = port["device"].toString();
            break;
        }
    }
    if (lowestFree != link) {
        QSKIP("this machine has a free serial port numbered before the virtual ports");
    }
    start({"read", "--timeout", kTimeout});
    QVERIFY(answerRequest(kReport));
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    QCOMPARE(m_ctl->readAllStandardOutput(), kReportedLines);
}

// A numbered port is named with the device it stands for.
void TestQtrvctl::namesThePortAndItsDevice() {
    QVERIFY(QDir(m_runtime.path()).mkpath("qtrv"));
    const QString link = m_runtime.filePath("qtrv/controller");
    QVERIFY(QFile::link(m_controller->slavePath(), link));
    start({"ports", "--json"});
    QVERIFY(finish());
    int number = 0;
    for (const QJsonValue& port : QJsonDocument::fromJson(m_ctl->readAllStandardOutput()).array()) {
        if (port["device"].toString() == link) {
            number = port["port"].toInt();
        }
    }
    QVERIFY(number > 0);
    start({"read", "--port", QString::number(number), "--timeout", "0.5"});
    QVERIFY(answerRequest({}));
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 4);
    QCOMPARE(QString::fromUtf8(m_ctl->readAllStandardError()),
             QString("qtrvctl: No answer from QTRV on port %1 (%2) within 0.5 s... check your com "
                     "port! Nothing was changed.\n")
                 .arg(number)
                 .arg(link));
}

void TestQtrvctl::writes_data() {
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("fields"); // of the save command
    QTest::addColumn<QByteArray>("said");   // the closing line on standard error
    const QByteArray saved = "Save was successful!";
    QTest::newRow("assignment") << QStringList{"acceleration=150"} << QByteArray()
                                << QByteArray(
                                       "00150,00095,00120,00100,00010,00050,00001,00000,00000")
                                << saved;
    // The controller reports TPS Reverse and Ebrake Cut On.
    QTest::newRow("file") << QStringList{"@street.json"} << QByteArray()
                          << QByteArray("00130,00090,00120,00100,00010,00040,00000,00001,00000")
                          << saved + " Check the new TPS and Ebrake Cut before riding.";
    QTest::newRow("standard input")
        << QStringList{"-"} << QByteArray(R"({"turning": 77.5, "calibrate_g": true})")
        << QByteArray("00100,00095,00078,00100,00010,00050,00001,00000,00001") << saved;
    QTest::newRow("file whose name holds =")
        << QStringList{"./a=b.json"} << QByteArray()
        << QByteArray("00100,00095,00099,00100,00010,00050,00001,00000,00000") << saved;
    QTest::newRow("later arguments win")
        << QStringList{"@street.json", "acceleration=160", "tps_reverse=true", "-"}
        << QByteArray(R"({"lfb_threshold": 33})")
        << QByteArray("00160,00090,00120,00100,00010,00033,00001,00001,00000")
        << saved + " Ebrake Cut On → Off: check it before riding.";
    QTest::newRow("TPS back to normal")
        << QStringList{"tps_reverse=false"} << QByteArray()
        << QByteArray("00100,00095,00120,00100,00010,00050,00000,00000,00000")
        << saved + " TPS Reverse → Normal: check it before riding.";
}

void TestQtrvctl::writes() {
    QFETCH(QStringList, operands);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, fields);
    QFETCH(QByteArray, said);
    const QString street =
        writeFile("street.json",
                  R"({"format": "qtrv-settings", "acceleration": 130, "deceleration": 90,
            "lfb_threshold": 40, "tps_reverse": false, "ebrake_cut_off": true})");
    operands.replaceInStrings("@street.json", street);
    QVERIFY(!writeFile("a=b.json", R"({"turning": 99})").isEmpty());
    m_ctl->setWorkingDirectory(m_runtime.path());
    start(QStringList{"write", "--port", m_controller->slavePath(), "--timeout", kTimeout} +
              operands,
          input);
    QVERIFY(answerRequest(kReport));
    QCOMPARE(m_controller->read(10000, 57), saveCommand(fields));
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    QCOMPARE(m_ctl->readAllStandardOutput(), QByteArray());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.endsWith(said + '\n'), errors.constData());
    QVERIFY2(said.contains("riding") || !errors.contains("riding"), errors.constData());
    QVERIFY(m_controller->read(0).isEmpty());
}

void TestQtrvctl::verifies_data() {
    QTest::addColumn<QByteArray>("readBack");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("the same") << report("00150,00095,00120,00100,00010,00050,00001,00001,00000")
                              << 0
                              << QByteArray("Save was successful! QTRV holds the values sent. "
                                            "Ebrake Cut On → Off: check it before riding.\n");
    QTest::newRow("as plain numbers")
        << report("150,95,120,100,10,50,1,1,0") << 0 << QByteArray("QTRV holds the values sent");
    QTest::newRow("two differ")
        << report("00100,00095,00120,00100,00010,00050,00001,00000,00000") << 5
        << QByteArray("acceleration (sent 150, QTRV holds 100), ebrake_cut_off (sent true, "
                      "QTRV holds false)");
    QTest::newRow("no second report")
        << QByteArray() << 4 << QByteArray("The save went out but was not verified");
}

void TestQtrvctl::verifies() {
    QFETCH(QByteArray, readBack);
    QFETCH(int, status);
    QFETCH(QByteArray, said);
    start({"write", "--port", m_controller->slavePath(), "--timeout",
           readBack.isEmpty() ? "0.5" : kTimeout, "--verify", "acceleration=150",
           "ebrake_cut_off=true"});
    QVERIFY(answerRequest(kReport));
    // The save command, then the read request that checks it.
    QCOMPARE(m_controller->read(10000, 59),
             saveCommand("00150,00095,00120,00100,00010,00050,00001,00001,00000") + "R\r");
    QVERIFY(m_controller->write(readBack));
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains(said), errors.constData());
    QCOMPARE(m_ctl->exitCode(), status);
}

// Every argument is checked before the port is opened: nothing reaches the line.
void TestQtrvctl::badInputSendsNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("said");
    const QByteArray none;
    QTest::newRow("no command") << QStringList{} << none << QByteArray("A command is needed");
    QTest::newRow("unknown command")
        << QStringList{"save"} << none << QByteArray("Unknown command \"save\"");
    QTest::newRow("unknown option")
        << QStringList{"read", "--baud", "9600"} << none << QByteArray("Unknown option 'baud'");
    QTest::newRow("read takes no settings")
        << QStringList{"read", "acceleration=1"} << none << QByteArray("Unexpected argument");
    QTest::newRow("bad timeout") << QStringList{"read", "--timeout", "0"} << none
                                 << QByteArray("--timeout takes seconds");
    QTest::newRow("timeout not a number") << QStringList{"read", "--timeout", "soon"} << none
                                          << QByteArray("--timeout takes seconds");
    QTest::newRow("port not a port") << QStringList{"read", "--port", "ttyUSB0"} << none
                                     << QByteArray("Cannot open port \"ttyUSB0\"");
    for (const char* typo : {"1x", "1;rm", "1.4", "1e0", "1O"}) {
        QTest::newRow(qPrintable(QStringLiteral("port typo %1").arg(typo)))
            << QStringList{"write", "--port", typo, "acceleration=42"} << none
            << QByteArray("type a port number, COMn or a device path");
    }
    QTest::newRow("port twice") << QStringList{"read", "--port", "@pty", "--port", "@pty"} << none
                                << QByteArray("--port is given twice");
    QTest::newRow("log twice") << QStringList{"read", "--log", "@a.log", "--log", "@b.log"} << none
                               << QByteArray("--log is given twice");
    QTest::newRow("write with nothing")
        << QStringList{"write"} << none << QByteArray("write needs settings");
    QTest::newRow("unknown key") << QStringList{"write", "acceleraton=120"} << none
                                 << QByteArray("unknown key \"acceleraton\"");
    QTest::newRow("out of range") << QStringList{"write", "acceleration=120", "max_output=101"}
                                  << none
                                  << QByteArray(
                                         "max_output=101: \"max_output\" is 101, outside 0 to 100");
    QTest::newRow("switch not true or false")
        << QStringList{"write", "tps_reverse=yes"} << none << QByteArray("must be true or false");
    QTest::newRow("missing file") << QStringList{"write", "@none.json"} << none
                                  << QByteArray("none.json: cannot be read");
    QTest::newRow("malformed file") << QStringList{"write", "@broken.json"} << none
                                    << QByteArray("broken.json: not valid JSON at line 2");
    QTest::newRow("bad file after good assignments")
        << QStringList{"write", "turning=90", "@typo.json"} << none
        << QByteArray("typo.json: unknown key \"Acceleration\"");
    QTest::newRow("bad standard input")
        << QStringList{"write", "-"} << QByteArray("{\"turning\": true}")
        << QByteArray("standard input: \"turning\" must be a number");
    QTest::newRow("settings file is a FIFO") << QStringList{"write", "@fifo"} << none
                                             << QByteArray("cannot be read (not a regular file)");
    QTest::newRow("wire log is a FIFO")
        << QStringList{"read", "--log", "@fifo"} << none
        << QByteArray("fifo: not a regular file or a character device");
    QTest::newRow("key given twice") << QStringList{"write", "@twice.json"} << none
                                     << QByteArray("the key \"acceleration\" is given twice");
    QTest::newRow("control characters in a key") << QStringList{"write", "@control.json"} << none
                                                 << QByteArray(R"(unknown key "acc\x00\tx")");
    QTest::newRow("a page as an operand")
        << QStringList{"write", "turning=" + QString(120000, 'x')} << none
        << QByteArray(R"("turning" must be a number, not "xxxxxxxxxxxxxxxxxxxxxxxx…")");
    QTest::newRow("standard input twice")
        << QStringList{"write", "-", "-"} << QByteArray("{}")
        << QByteArray("Standard input (-) can be given once only");
}

void TestQtrvctl::badInputSendsNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, said);
    writeFile("broken.json", "{\n  \"turning\": 90,,\n}");
    writeFile("typo.json", R"({"Acceleration": 120})");
    writeFile("twice.json", R"({"acceleration": 300, "acceleration": 15})");
    writeFile("control.json", R"({"acc\u0000\tx": 1})");
    ::mkfifo(QFile::encodeName(m_runtime.filePath("fifo")).constData(), 0600);
    arguments.replaceInStrings("@pty", m_controller->slavePath());
    arguments.replaceInStrings(QRegularExpression("^@"), m_runtime.path() + "/");
    if (!arguments.isEmpty() && !arguments.contains("--port")) {
        arguments.insert(1, "--port");
        arguments.insert(2, m_controller->slavePath());
    }
    start(arguments, input);
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.startsWith("qtrvctl: ") && errors.contains(said), errors.constData());
    QVERIFY2(errors.size() < 400, errors.left(400).constData()); // the text given, quoted in part
    QCOMPARE(m_ctl->exitCode(), 2);
    QCOMPARE(m_ctl->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_controller->read(0), QByteArray());
}

// A silent or babbling controller ends the exchange at the timeout, counted from the request.
void TestQtrvctl::noReport_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("silent") << "read" << QByteArray()
                            << QByteArray("No answer from QTRV on port @port within 0.5 s");
    QTest::newRow("silent, write")
        << "write" << QByteArray() << QByteArray("No answer from QTRV on port @port within 0.5 s");
    QTest::newRow("too few fields")
        << "read" << QByteArray("P,1,2,3\r") << QByteArray("Could not read QTRV's answer");
    QTest::newRow("not numbers") << "write" << report("a,b,c,d,e,f,0,0,0")
                                 << QByteArray("Could not read QTRV's answer");
    QTest::newRow("a line without end")
        << "read" << QByteArray(5000, 'x') << QByteArray("No answer from QTRV");
    QTest::newRow("overlong line")
        << "read" << QByteArray(5000, 'x') + "\r" << QByteArray("Could not read QTRV's answer");
    QByteArray flood;
    for (int i = 0; i < 2000; ++i) {
        flood += "noise,noise,noise\r";
    }
    QTest::newRow("flood of noise")
        << "write" << flood << QByteArray("Could not read QTRV's answer");
}

void TestQtrvctl::noReport() {
    QFETCH(QString, command);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, said);
    said.replace("@port", m_controller->slavePath().toUtf8());
    QStringList arguments{command, "--port", m_controller->slavePath(), "--timeout", "0.5"};
    if (command == "write") {
        arguments << "acceleration=150";
    }
    start(arguments);
    QVERIFY(answerRequest(answer));
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains(said), errors.constData());
    QCOMPARE(m_ctl->exitCode(), 4);
    QCOMPARE(m_ctl->readAllStandardOutput(), QByteArray());
    QCOMPARE(m_controller->read(0), QByteArray()); // no save command
}

void TestQtrvctl::portThatCannotBeOpened_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("no device at that path")
        << "/dev/ttyQTRVnone"
        << QByteArray("Cannot open port /dev/ttyQTRVnone: the device is missing.");
    QTest::newRow("no device has that number")
        << "99" << QByteArray("Cannot open port 99: no device has that number.");
    QTest::newRow("COMn with no device")
        << "COM99" << QByteArray("Cannot open port 99: no device has that number.");
    QTest::newRow("not a serial port") << "@plain.json" << QByteArray("it is not a serial port.");
}

void TestQtrvctl::portThatCannotBeOpened() {
    QFETCH(QString, port);
    QFETCH(QByteArray, said);
    port.replace("@plain.json", writeFile("plain.json", "{}"));
    start({"write", "--port", port, "acceleration=150"});
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains(said), errors.constData());
    QCOMPARE(m_ctl->exitCode(), 3);
}

// Another program holds the port: qtrvctl neither opens it nor touches its lock file.
void TestQtrvctl::busyPortAndItsLockLeftAlone() {
    m_lockToRemove = lockPathFor(m_controller->slavePath());
    QFile lock(m_lockToRemove);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    const QByteArray contents = QByteArray::number(::getpid()) + "\n";
    lock.write(contents);
    lock.close();
    const QDateTime modified = QFileInfo(lock).lastModified();

    start({"read", "--port", m_controller->slavePath()});
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains("busy, another program holds it (pid " +
                             QByteArray::number(::getpid()) + ")."),
             errors.constData());
    QCOMPARE(m_ctl->exitCode(), 3);
    QCOMPARE(m_controller->read(0), QByteArray());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), contents);
    QCOMPARE(QFileInfo(lock).lastModified(), modified);
}

void TestQtrvctl::pulledCable_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("read") << "read";
    QTest::newRow("write") << "write";
}

void TestQtrvctl::pulledCable() {
    QFETCH(QString, command);
    QStringList arguments{command, "--port", m_controller->slavePath(), "--timeout", kTimeout};
    if (command == "write") {
        arguments << "acceleration=150";
    }
    start(arguments);
    QCOMPARE(m_controller->read(10000, 2), QByteArray("R\r"));
    m_controller->pullCable();
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains("Link to QTRV lost."), errors.constData());
    QCOMPARE(m_ctl->exitCode(), 6);
}

// --log keeps every byte of the exchange: the header lines and one line per chunk, and the
// chunks joined are exactly what crossed the wire each way.
void TestQtrvctl::logsTheWire() {
    const QString log = m_runtime.filePath("wire.log");
    start({"write", "--port", m_controller->slavePath(), "--timeout", kTimeout, "--log", log,
           "acceleration=150"});
    QVERIFY(answerRequest(kReport));
    const QByteArray saved = m_controller->read(10000, 57);
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.first().startsWith("# ") && lines.first().contains(" opened "));
    QVERIFY(lines.first().contains(m_controller->slavePath().toLatin1()) ||
            lines.first().contains("57600,N,8,1"));
    QByteArray sent;
    QByteArray received;
    bool closed = false;
    static const QRegularExpression chunk(R"(^ *\d+\.\d{3} ([<>]) ((?:[0-9a-f]{2} ?)+) \|)");
    for (const QByteArray& line : lines.mid(1)) {
        if (line.startsWith("# ")) {
            closed = line.contains(" closed ");
            continue;
        }
        const auto match = chunk.match(QString::fromLatin1(line));
        if (!match.hasMatch()) {
            continue;
        }
        const QByteArray bytes = QByteArray::fromHex(match.captured(2).toLatin1());
        (match.captured(1) == ">" ? sent : received) += bytes;
    }
    QVERIFY(closed);
    QCOMPARE(sent, "R\r" + saved);
    QCOMPARE(received, kReport);
}

void TestQtrvctl::aLogThatCannotBeOpenedSendsNothing() {
    start({"read", "--port", m_controller->slavePath(), "--log", "/nonexistent/dir/wire.log"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 2);
    QVERIFY(m_ctl->readAllStandardError().contains(
        "Cannot open the wire log /nonexistent/dir/wire.log"));
    QCOMPARE(m_controller->read(0), QByteArray());
}

// Ended by a signal while it waits for the controller: the port is closed and its lock file
// goes, and the exit status says which signal it was, as a shell reports it.
void TestQtrvctl::stopSignalClosesThePort_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestQtrvctl::stopSignalClosesThePort() {
    QFETCH(int, signal);
    const QString lock = lockPathFor(m_controller->slavePath());
    start({"read", "--port", m_controller->slavePath(), "--timeout", "60"});
    QCOMPARE(m_controller->read(10000, 2), QByteArray("R\r"));
    QVERIFY(QFile::exists(lock));
    ::kill(static_cast<pid_t>(m_ctl->processId()), signal);
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_ctl->exitCode(), 128 + signal);
    QVERIFY(m_ctl->readAllStandardError().contains("Stopped by signal"));
    QVERIFY(!QFile::exists(lock));
}

// Data that never reached standard output (a full disk, a closed output) is an error of its
// own, not a success.
void TestQtrvctl::outputThatDoesNotArriveIsAnError_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("closed"); // standard output closed, else /dev/full
    QTest::addColumn<QByteArray>("said");
    const QByteArray full = "Could not write the output: No space left on device";
    for (const bool closed : {false, true}) {
        const QByteArray said = closed ? QByteArray("Could not write the output: ") : full;
        const char* where = closed ? "closed output" : "full disk";
        QTest::newRow(qPrintable(QStringLiteral("read, %1").arg(where)))
            << QStringList{"read"} << closed << said;
        QTest::newRow(qPrintable(QStringLiteral("read --json, %1").arg(where)))
            << QStringList{"read", "--json"} << closed << said;
        QTest::newRow(qPrintable(QStringLiteral("ports --json, %1").arg(where)))
            << QStringList{"ports", "--json"} << closed << said;
    }
}

void TestQtrvctl::outputThatDoesNotArriveIsAnError() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, closed);
    QFETCH(QByteArray, said);
    if (closed) {
        m_ctl->setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    } else {
        m_ctl->setStandardOutputFile("/dev/full");
    }
    const bool reads = arguments.first() == "read";
    if (reads) {
        arguments << "--port" << m_controller->slavePath() << "--timeout" << kTimeout;
    }
    start(arguments);
    if (reads) {
        QVERIFY(answerRequest(kReport));
    }
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains(said), errors.constData());
    QCOMPARE(m_ctl->exitCode(), 7);
}

// Settings the user did not give go out as the controller reported them, or nothing goes out:
// a value Save would hold to its range, or a switch that reads neither 0 nor 1, is named.
// A fraction that Save rounds is no change.
void TestQtrvctl::writeChangesOnlyWhatItWasAsked_data() {
    QTest::addColumn<QByteArray>("reported");
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QByteArray>("sent"); // the save command's fields; empty: nothing is sent
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("said");
    const QByteArray odd = "00100,99999,00120,00100,00010,00050,00002,00000,00000";
    QTest::newRow("out of range and a switch reading 2")
        << odd << QStringList{"acceleration=150"} << QByteArray() << 4
        << QByteArray(
               "deceleration (QTRV reports 99999, Save would send 200), tps_reverse (QTRV "
               "reports 00002, Save would send true). Give these keys explicitly, for example "
               "deceleration=200 tps_reverse=true.");
    QTest::newRow("below range") << QByteArray("00100,00095,00120,00100,-3,00050,1,0,0")
                                 << QStringList{"turning=90"} << QByteArray() << 4
                                 << QByteArray("min_output (QTRV reports -3, Save would send 0)");
    QTest::newRow("those keys given")
        << odd << QStringList{"acceleration=150", "deceleration=200", "tps_reverse=true"}
        << QByteArray("00150,00200,00120,00100,00010,00050,00001,00000,00000") << 0
        << QByteArray("qtrvctl: Save was successful!\n");
    QTest::newRow("fractions rounded without a word")
        << QByteArray("100.4,95.4,120,99.7,10,50,1,0,0") << QStringList{"turning=90"}
        << QByteArray("00100,00095,00090,00100,00010,00050,00001,00000,00000") << 0
        << QByteArray("qtrvctl: Save was successful!\n");
}

void TestQtrvctl::writeChangesOnlyWhatItWasAsked() {
    QFETCH(QByteArray, reported);
    QFETCH(QStringList, operands);
    QFETCH(QByteArray, sent);
    QFETCH(int, status);
    QFETCH(QByteArray, said);
    start(QStringList{"write", "--port", m_controller->slavePath(), "--timeout", kTimeout} +
          operands);
    QVERIFY(answerRequest(report(reported)));
    if (!sent.isEmpty()) {
        QCOMPARE(m_controller->read(10000, 57), saveCommand(sent));
    }
    QVERIFY(finish());
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(sent.isEmpty() ? errors.contains(said) : errors == said, errors.constData());
    QCOMPARE(m_ctl->exitCode(), status);
    QCOMPARE(m_controller->read(0), QByteArray());
}

// read --json of such a report says which values a write would refuse; the file it prints is
// taken by write once those keys are fixed.
void TestQtrvctl::readSaysWhatAWriteWouldRefuse() {
    start({"read", "--json", "--port", m_controller->slavePath(), "--timeout", kTimeout});
    QVERIFY(answerRequest(report("00100,99999,00120,00100,00010,00050,00002,00000,00000")));
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    const QByteArray errors = m_ctl->readAllStandardError();
    QVERIFY2(errors.contains("deceleration (QTRV reports 99999, Save would send 200), "
                             "tps_reverse (QTRV reports 00002, Save would send true)"),
             errors.constData());
    QByteArray json = m_ctl->readAllStandardOutput();
    QVERIFY(!tunes::ParseSettings(json).patch); // as printed, a write refuses it
    json.replace("\"deceleration\": 99999", "\"deceleration\": 200");
    const tunes::PatchResult fixed = tunes::ParseSettings(json);
    QVERIFY2(fixed.patch && fixed.patch->given.all(), qPrintable(fixed.error));
    QVERIFY(fixed.patch->values.TpsReverse);
}

// A device name holding a tab or a line end cannot split its line or forge another.
void TestQtrvctl::portNamesAreShownEscaped() {
    QVERIFY(QDir(m_runtime.path()).mkpath("qtrv"));
    const QString link = m_runtime.filePath("qtrv/con\ttrol\n9\tforged\tfree");
    QVERIFY(QFile::link(m_controller->slavePath(), link));
    start({"ports"});
    QVERIFY(finish());
    QCOMPARE(m_ctl->exitCode(), 0);
    const QByteArray printed = m_ctl->readAllStandardOutput();
    QVERIFY2(printed.contains("/qtrv/con\\ttrol\\n9\\tforged\\tfree\t"), printed.constData());
    for (const QByteArray& line : printed.split('\n')) {
        QVERIFY2(line.isEmpty() || line.count('\t') == 3, line.constData());
    }
}

// Names whose bytes are not UTF-8 are the files opened: the settings file that is there, and
// the wire log asked for.
void TestQtrvctl::fileNamesAreTakenByTheirBytes() {
    const QByteArray folder = QFile::encodeName(m_runtime.path());
    const int fd = ::open((folder + "/\xff.json").constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    const QByteArray json = R"({"turning": 91})";
    QCOMPARE(::write(fd, json.constData(), json.size()), json.size());
    ::close(fd);
    m_ctl->setWorkingDirectory(m_runtime.path());
    // Through a shell: QProcess hands over arguments as text.
    m_ctl->start("/bin/sh",
                 {"-c",
                  R"sh(exec "$0" write --port "$1" --log "$(printf '\376.log')" --timeout 10 )sh"
                  R"sh("$(printf '\377.json')")sh",
                  QTRVCTL_PATH, m_controller->slavePath()});
    QVERIFY(m_ctl->waitForStarted(5000));
    QVERIFY(answerRequest(kReport));
    QCOMPARE(m_controller->read(10000, 57),
             saveCommand("00100,00095,00091,00100,00010,00050,00001,00000,00000"));
    QVERIFY(finish());
    QVERIFY2(m_ctl->exitCode() == 0, m_ctl->readAllStandardError().constData());
    struct stat status {};
    QCOMPARE(::stat((folder + "/\xfe.log").constData(), &status), 0);
    QVERIFY(status.st_size > 0);
}

// A wire log to /dev/null is taken, quietly: a device cannot seek and is not asked to.
void TestQtrvctl::aLogToDevNullIsQuiet() {
    start(
        {"read", "--port", m_controller->slavePath(), "--timeout", kTimeout, "--log", "/dev/null"});
    QVERIFY(answerRequest(kReport));
    QVERIFY(finish());
    QCOMPARE(m_ctl->readAllStandardError(), QByteArray());
    QCOMPARE(m_ctl->exitCode(), 0);
    QCOMPARE(m_ctl->readAllStandardOutput(), kReportedLines);
}

QTEST_GUILESS_MAIN(TestQtrvctl)
#include "test_qtrvctl.moc"
