// The serial layer over a real pseudo-terminal: settings, the receive threshold, the read
// buffer, writing, closing, open failures and a line that dies.
#include "port_fixtures.h"
#include "pty_pair.h"
#include "serial_link.h"

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A link on port 1 of a catalogue holding only `pty`, set up as the window sets it up.
std::unique_ptr<SerialLink> openLink(PtyPair& pty) {
    auto link = std::make_unique<SerialLink>(PortCatalogue({{pty.slavePath(), "pty"}}));
    link->setCommPort(1);
    link->setSettings("57600,N,8,1");
    link->setInputLen(0);
    link->setRThreshold(49);
    if (!link->open().opened) {
        return nullptr;
    }
    return link;
}

// Whether a process id written as four bytes reads as a text of digits, as a lock file's first
// line.
bool readsAsText(qint64 pid) {
    const auto binary = static_cast<qint32>(pid);
    const QByteArray bytes(reinterpret_cast<const char*>(&binary), sizeof binary);
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == '\0' || c == '\n' || (c >= '0' && c <= '9'); });
}

} // namespace

class TestSerialLink : public QObject {
    Q_OBJECT
  private slots:
    void appliesTheLineSettings();
    void refusesSettingsItDoesNotKnow_data();
    void refusesSettingsItDoesNotKnow();
    void notifiesAtTheThreshold();
    void readsAllWaitingInBoundedPieces();
    void writesExactlyTheBytes();
    void closeSendsWhatIsQueued();
    void writeOnAClosedPortIsRefused();
    void explainsWhyAPortDoesNotOpen();
    void refusesWhatStartUpRejects_data();
    void refusesWhatStartUpRejects();
    void aStaleLockIsNoHold_data();
    void aStaleLockIsNoHold();
    void aLockThatCannotBeTakenIsSaidPlainly();
    void locksUnderTheDeviceName_data();
    void locksUnderTheDeviceName();
    void aPulledCableEndsTheLinkOnce();
};

void TestSerialLink::appliesTheLineSettings() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    const termios line = pty.lineSettings();
    QCOMPARE(cfgetospeed(&line), speed_t(B57600));
    QCOMPARE(cfgetispeed(&line), speed_t(B57600));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(line.c_cflag & PARENB, tcflag_t(0));
    QCOMPARE(line.c_cflag & CSTOPB, tcflag_t(0));
    QCOMPARE(line.c_cflag & CRTSCTS, tcflag_t(0));
}

void TestSerialLink::refusesSettingsItDoesNotKnow_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("taken");
    QTest::newRow("57600,N,8,1") << "57600,N,8,1" << true;
    QTest::newRow("9600,e,7,2") << "9600,e,7,2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no baud") << ",N,8,1" << false;
    QTest::newRow("parity X") << "57600,X,8,1" << false;
    QTest::newRow("9 data bits") << "57600,N,9,1" << false;
    QTest::newRow("3 stop bits") << "57600,N,8,3" << false;
}

void TestSerialLink::refusesSettingsItDoesNotKnow() {
    QFETCH(QString, settings);
    QFETCH(bool, taken);
    SerialLink link{PortCatalogue()};
    QCOMPARE(link.setSettings(settings), taken);
}

void TestSerialLink::notifiesAtTheThreshold() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    QSignalSpy notified(link.get(), &SerialLink::onComm);
    pty.write(QByteArray(48, 'a'));
    QVERIFY(pty.waitUntilTaken(2000));
    QCOMPARE(notified.count(), 0);
    pty.write("bc");
    QVERIFY(notified.wait(1000));
    QCOMPARE(link->commEvent(), SerialLink::CommEvent::Receive);
    QCOMPARE(link->input(), QByteArray(48, 'a') + "bc");
    QCOMPARE(link->input(), QByteArray());
}

void TestSerialLink::readsAllWaitingInBoundedPieces() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    QByteArray received;
    qsizetype largestRead = 0;
    connect(link.get(), &SerialLink::onComm, this, [&] {
        const QByteArray piece = link->input();
        largestRead = std::max(largestRead, piece.size());
        received += piece;
    });
    QByteArray flood;
    for (int i = 0; i < 20000; ++i) {
        flood += char('a' + i % 26);
    }
    pty.write(flood);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), flood.size(), 5000);
    QCOMPARE(received, flood);
    QVERIFY2(largestRead <= 1024, qPrintable(QString::number(largestRead)));
}

void TestSerialLink::writesExactlyTheBytes() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    QVERIFY(link->output("R\r"));
    QCOMPARE(pty.read(2000, 2), QByteArray("R\r"));
    link->close(); // everything written is on the line now
    QCOMPARE(pty.read(0), QByteArray());
}

void TestSerialLink::closeSendsWhatIsQueued() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    const QByteArray command = "S,00100,00095,00120,00100,00010,00050,00000,00001,00000,\r";
    QVERIFY(link->output(command));
    link->close();
    QVERIFY(!link->isOpen());
    QCOMPARE(pty.read(0), command); // at the far end once close() has returned
}

void TestSerialLink::writeOnAClosedPortIsRefused() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    link->close();
    QVERIFY(!link->output("R\r"));
    QCOMPARE(pty.read(0), QByteArray());
}

void TestSerialLink::explainsWhyAPortDoesNotOpen() {
    PtyPair pty;
    SerialLink link(PortCatalogue({{pty.slavePath(), "pty"}, {"/nonexistent/ttyUSB9", "gone"}}));
    link.setCommPort(3);
    QCOMPARE(link.open().reason, QString("no device has that number"));
    link.setCommPort(0);
    QCOMPARE(link.open().reason, QString("no device has that number"));
    link.setCommPort(2);
    QCOMPARE(link.open().reason, QString("the device is missing"));
    QSerialPort other;
    other.setPortName(pty.slavePath());
    QVERIFY(other.open(QIODevice::ReadWrite));
    link.setCommPort(1);
    const SerialLink::OpenResult held = link.open();
    QVERIFY(!held.opened);
    QCOMPARE(held.reason, QString("busy, another program holds it"));
    QVERIFY(!link.isOpen());
    other.close();
    QVERIFY(link.open().opened);
}

void TestSerialLink::refusesWhatStartUpRejects_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pseudo-terminal master") << "/dev/ptmx"
                                              << "it is not a serial port";
    QTest::newRow("null device") << "/dev/null"
                                 << "it is not a serial port";
    QTest::newRow("a folder") << "/dev"
                              << "it is not a serial port";
    QTest::newRow("nothing there") << "/dev/ttyQTRVnone"
                                   << "the device is missing";
}

void TestSerialLink::refusesWhatStartUpRejects() {
    QFETCH(QString, device);
    QFETCH(QString, reason);
    SerialLink link(PortCatalogue({{device, "test"}}));
    link.setCommPort(1);
    const SerialLink::OpenResult result = link.open();
    QVERIFY(!result.opened);
    QCOMPARE(result.reason, reason);
    QVERIFY(!link.isOpen());
}

void TestSerialLink::aStaleLockIsNoHold_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("ten characters and a newline") << "ascii";
    QTest::newRow("Qt's lock file") << "qt";
}

void TestSerialLink::aStaleLockIsNoHold() {
    QFETCH(QString, format);
    PtyPair pty;
    // A process that has ended: its lock is stale, and the usual locking clears it.
    QProcess ended;
    ended.start("true");
    QVERIFY(ended.waitForStarted(5000));
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished(5000));
    const ForeignLock lock(pty.lockFilePath(), format, pid);
    if (!lock.isWritten()) {
        QSKIP("the lock folder is not writable here, or the port is locked already");
    }
    auto link = openLink(pty);
    QVERIFY(link);
    QCOMPARE(lock.onDisk().split('\n').value(0).trimmed().toLongLong(),
             QCoreApplication::applicationPid());
    link->close();
    QCOMPARE(lock.onDisk(), QByteArray("(gone)"));
}

void TestSerialLink::aLockThatCannotBeTakenIsSaidPlainly() {
    PtyPair pty;
    // A stale binary lock, written a moment ago: the port is free, but Qt's locking takes such a
    // file for stale only once it is 30 seconds old, and fails with its own words until then.
    // Its process has ended, and its four bytes do not read as a number: Qt reads "21\0\0" (the
    // process id 12594) as process 21, sees it gone and takes the lock for stale at once.
    qint64 pid = 0;
    for (int tries = 0; tries < 100 && (pid == 0 || readsAsText(pid)); ++tries) {
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForStarted(5000));
        pid = ended.processId();
        QVERIFY(ended.waitForFinished(5000));
    }
    QVERIFY(!readsAsText(pid));
    const ForeignLock lock(pty.lockFilePath(), "binary", pid);
    if (!lock.isWritten()) {
        QSKIP("the lock folder is not writable here, or the port is locked already");
    }
    SerialLink link(PortCatalogue({{pty.slavePath(), "pty"}}));
    link.setCommPort(1);
    const SerialLink::OpenResult result = link.open();
    QVERIFY(!result.opened);
    QCOMPARE(result.reason, QString("it could not be locked, it may be in use"));
    QCOMPARE(lock.onDisk(), lock.content());
}

void TestSerialLink::locksUnderTheDeviceName_data() {
    QTest::addColumn<int>("nameLength");
    QTest::newRow("a virtual port") << 3;
    QTest::newRow("a link name too long for a lock file") << 250;
}

void TestSerialLink::locksUnderTheDeviceName() {
    QFETCH(int, nameLength);
    PtyPair pty;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QString(nameLength, 'a'));
    QVERIFY(QFile::link(pty.slavePath(), link));
    SerialLink port(PortCatalogue({{link, "virtual"}}));
    port.setCommPort(1);
    const SerialLink::OpenResult result = port.open();
    QVERIFY2(result.opened, qPrintable(result.reason));
    QFile lock(pty.lockFilePath());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    // and none under the link's own path, where older versions put it
    QVERIFY(!QFile::exists("/run/lock/LCK.." + QString(link).replace('/', '_')));
    QVERIFY(port.output("R\r"));
    QCOMPARE(pty.read(2000, 2), QByteArray("R\r"));
    port.close();
    QVERIFY(!QFile::exists(pty.lockFilePath()));
}

void TestSerialLink::aPulledCableEndsTheLinkOnce() {
    PtyPair pty;
    auto link = openLink(pty);
    QVERIFY(link);
    QSignalSpy notified(link.get(), &SerialLink::onComm);
    pty.pullCable();
    QVERIFY(notified.wait(1000));
    QCOMPARE(link->commEvent(), SerialLink::CommEvent::LinkLost);
    QVERIFY(!link->isOpen());
    // A port left open would report the hang-up again at every turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(notified.count(), 1);
    QVERIFY(!link->output("R\r"));
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "test_serial_link.moc"
