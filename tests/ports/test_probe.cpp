// The port probe: what counts as a port that can be opened, found without opening the driver.
#include "comfunct.h"
#include "device_check.h"
#include "pty_pair.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

Q_DECLARE_METATYPE(DeviceState)

class TestProbe : public QObject {
    Q_OBJECT
  private slots:
    void statesOfThingsThatAreNotPorts_data();
    void statesOfThingsThatAreNotPorts();
    void aPseudoTerminalIsAvailable();
    void aLinkToAPseudoTerminalIsAvailable();
    void aPortHeldByASerialProgramIsBusy();
    void aStaleLockDoesNotCount();
    void aDeviceThisUserMayNotUseIsRefused();
    void devicesAreJudgedByTheKernelsTables_data();
    void devicesAreJudgedByTheKernelsTables();
    void theProbeOpensNothing();
    void portNumbersOutsideTheCatalogue_data();
    void portNumbersOutsideTheCatalogue();
    void theCatalogueOrdersAdaptersVirtualPortsAndUarts();

  private:
    QTemporaryDir m_dir;
};

void TestProbe::statesOfThingsThatAreNotPorts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<DeviceState>("state");
    QFile plain(m_dir.filePath("plain-file"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QFile::link(m_dir.filePath("nowhere"), m_dir.filePath("dangling-link"));
    QTest::newRow("missing") << "/nonexistent/ttyUSB0" << DeviceState::Missing;
    QTest::newRow("dangling link") << m_dir.filePath("dangling-link") << DeviceState::Missing;
    QTest::newRow("plain file") << m_dir.filePath("plain-file") << DeviceState::NotATerminal;
    QTest::newRow("folder") << m_dir.path() << DeviceState::NotATerminal;
    QTest::newRow("/dev/null") << "/dev/null" << DeviceState::NotATerminal;
    QTest::newRow("the console") << "/dev/console" << DeviceState::NotATerminal;
    QTest::newRow("the controlling terminal") << "/dev/tty" << DeviceState::NotATerminal;
}

void TestProbe::statesOfThingsThatAreNotPorts() {
    QFETCH(QString, path);
    QFETCH(DeviceState, state);
    QCOMPARE(CheckDevice(path), state);
}

void TestProbe::aPseudoTerminalIsAvailable() {
    PtyPair pty;
    QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::Available);
}

void TestProbe::aLinkToAPseudoTerminalIsAvailable() {
    PtyPair pty;
    const QString link = m_dir.filePath("virtual-port");
    QVERIFY(QFile::link(pty.slavePath(), link));
    QCOMPARE(CheckDevice(link), DeviceState::Available);
    QFile::remove(link);
}

void TestProbe::aPortHeldByASerialProgramIsBusy() {
    PtyPair pty;
    const QString link = m_dir.filePath("held-port");
    QVERIFY(QFile::link(pty.slavePath(), link));
    {
        // Held under its device name, the port is busy under every name.
        QSerialPort other;
        other.setPortName(pty.slavePath());
        QVERIFY(other.open(QIODevice::ReadWrite));
        QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::Busy);
        QCOMPARE(CheckDevice(link), DeviceState::Busy);
    }
    QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::Available);
    {
        // Held under the link the catalogue lists, it is busy under that link.
        QSerialPort other;
        other.setPortName(link);
        QVERIFY(other.open(QIODevice::ReadWrite));
        QCOMPARE(CheckDevice(link), DeviceState::Busy);
    }
    QCOMPARE(CheckDevice(link), DeviceState::Available);
    QFile::remove(link);
}

void TestProbe::aStaleLockDoesNotCount() {
    PtyPair pty;
    const QString lockPath =
        "/run/lock/LCK.." + pty.slavePath().mid(5).replace('/', '_'); // LCK..pts_N
    QFile lock(lockPath);
    if (!lock.open(QIODevice::WriteOnly)) {
        QSKIP("the lock folder is not writable here");
    }
    lock.write("2147483646\nqtrv-test\nhost\n"); // no such process
    lock.close();
    QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::Available);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(::getpid()) + "\n");
    lock.close();
    QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::Busy);
    QFile::remove(lockPath);
}

void TestProbe::aDeviceThisUserMayNotUseIsRefused() {
    if (::geteuid() == 0) {
        QSKIP("root may use every device");
    }
    PtyPair pty;
    QFile::setPermissions(pty.slavePath(), QFileDevice::ReadOwner);
    QCOMPARE(CheckDevice(pty.slavePath()), DeviceState::PermissionDenied);
}

// A node made here for a device number, judged by driver tables and serial-core entries laid out
// as the kernel's: an rfcomm device (major 216) has neither USB ids nor a serial-core type, and
// is a serial port when the rfcomm driver is loaded, which it is whenever a node exists.
void TestProbe::devicesAreJudgedByTheKernelsTables_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("drivers");
    QTest::addColumn<QByteArray>("type"); // the serial core's port type; empty: no such entry
    QTest::addColumn<DeviceState>("state");
    const QByteArray ptys = "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
                            "pty_master           /dev/ptm      128 0-1048575 pty:master\n";
    const QByteArray rfcomm = "rfcomm               /dev/rfcomm   216 0-255 serial\n";
    const QByteArray uarts = "serial               /dev/ttyS       4 64-111 serial\n";
    QTest::newRow("rfcomm device")
        << 216 << 0 << ptys + rfcomm << QByteArray() << DeviceState::Available;
    QTest::newRow("rfcomm device, the last minor")
        << 216 << 255 << rfcomm + ptys << QByteArray() << DeviceState::Available;
    QTest::newRow("rfcomm device, no driver listed")
        << 216 << 0 << ptys << QByteArray() << DeviceState::NotATerminal;
    QTest::newRow("rfcomm device, beyond the driver's minors")
        << 216 << 256 << rfcomm << QByteArray() << DeviceState::NotATerminal;
    QTest::newRow("built-in UART with a chip")
        << 4 << 64 << uarts << QByteArray("4\n") << DeviceState::Available;
    QTest::newRow("built-in UART without a chip")
        << 4 << 65 << uarts << QByteArray("0\n") << DeviceState::NoHardware;
}

void TestProbe::devicesAreJudgedByTheKernelsTables() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QByteArray, drivers);
    QFETCH(QByteArray, type);
    QFETCH(DeviceState, state);
    QTemporaryDir root;
    const QString node = root.filePath("rfcomm0");
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0660,
                makedev(static_cast<unsigned>(major), static_cast<unsigned>(minor))) != 0) {
        QSKIP("device nodes cannot be made here (root may make them)");
    }
    QVERIFY(QDir().mkpath(root.filePath("proc/tty")));
    QFile table(root.filePath("proc/tty/drivers"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write(drivers);
    table.close();
    if (!type.isEmpty()) {
        const QString entry = root.filePath(QString("sys/dev/char/%1:%2").arg(major).arg(minor));
        QVERIFY(QDir().mkpath(entry));
        QFile typeFile(entry + "/type");
        QVERIFY(typeFile.open(QIODevice::WriteOnly));
        typeFile.write(type);
    }
    QCOMPARE(InspectDevice(node, root.path()).state, state);
}

// Opening a device raises its modem lines (a board resets) or, for rfcomm, makes a Bluetooth
// connection. A FIFO in a device's place shows any opening: one for reading alone waits for a
// writer (the probe would not come back), one for writing leaves a hang-up behind at this end.
void TestProbe::theProbeOpensNothing() {
    const QString fifo = m_dir.filePath("rfcomm0");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const int reader =
        ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    std::future<DeviceState> probe =
        std::async(std::launch::async, [&] { return CheckDevice(fifo); });
    if (probe.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the probe's open go through, so the test ends.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
        ::close(writer);
        ::close(reader);
        QFAIL("the probe opened the device for reading and waited for a writer");
    }
    QCOMPARE(probe.get(), DeviceState::NotATerminal);
    pollfd hangUp{reader, POLLIN, 0};
    QCOMPARE(::poll(&hangUp, 1, 0), 0); // no writer came and went
    ::close(reader);
    QFile::remove(fifo);
}

void TestProbe::portNumbersOutsideTheCatalogue_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("exists");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2, absent") << 2 << false;
    QTest::newRow("3, beyond the list") << 3 << false;
}

void TestProbe::portNumbersOutsideTheCatalogue() {
    QFETCH(int, port);
    QFETCH(bool, exists);
    PtyPair pty;
    const PortCatalogue catalogue(
        {{pty.slavePath(), "pseudo-terminal"}, {"/nonexistent/ttyUSB1", "absent"}});
    QCOMPARE(comfunct::ComPortExists(catalogue, static_cast<qint16>(port)), exists);
}

void TestProbe::theCatalogueOrdersAdaptersVirtualPortsAndUarts() {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    PtyPair a;
    PtyPair b;
    QVERIFY(QDir().mkpath(PortCatalogue::virtualPortFolder()));
    QVERIFY(QFile::link(b.slavePath(), PortCatalogue::virtualPortFolder() + "/b-sim"));
    QVERIFY(QFile::link(a.slavePath(), PortCatalogue::virtualPortFolder() + "/a-sim"));
    const QList<PortDevice> devices = PortCatalogue::discover().devices();
    // Ranks: USB adapters 0, Bluetooth 1, virtual ports 2, built-in UARTs and the rest 3.
    auto rank = [](const QString& path) {
        if (path.startsWith("/dev/ttyUSB") || path.startsWith("/dev/ttyACM")) {
            return 0;
        }
        if (path.startsWith("/dev/rfcomm")) {
            return 1;
        }
        return path.startsWith("/dev/") ? 3 : 2;
    };
    QStringList virtualPorts;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        QVERIFY(!devices[i].description.isEmpty());
        if (i > 0) {
            QVERIFY2(rank(devices[i - 1].path) <= rank(devices[i].path),
                     qPrintable(devices[i].path));
        }
        if (rank(devices[i].path) == 2) {
            virtualPorts << devices[i].path.section('/', -1);
            QVERIFY(devices[i].description.contains("/dev/pts/"));
        }
    }
    QCOMPARE(virtualPorts, (QStringList{"a-sim", "b-sim"}));
    qunsetenv("XDG_RUNTIME_DIR");
}

QTEST_GUILESS_MAIN(TestProbe)
#include "test_probe.moc"
