// The ports of Windows, run under wine: numbers past 16 typed into the box or given to qtrvctl,
// the catalogue's names for a listed port and a plain \\.\COMn for another, the device check
// that opens nothing, and the news of the COM port interface reaching the list in time.
#include "device_broadcast.h"
#include "device_check.h"
#include "port_resolver.h"
#include "port_watcher.h"
#include "qtrv.h"
#include "windows_device.h"
#include "windows_notifications.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

// The HID interface's GUID, for a device of another kind than a COM port.
constexpr GUID kHid = {
    0x4d1e55b2, 0xf16f, 0x11cf, {0x88, 0xcb, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

const PortDevice kListed17{
    QStringLiteral("\\\\.\\COM17"),
    QStringLiteral("USB Serial Port (COM17), FTDI, FTDIBUS\\VID_0403+PID_6001"),
    PortDevice::Kind::UsbAdapter, QStringLiteral("USB Serial Port")};

// A WM_DEVICECHANGE's data for a USB adapter's interface.
std::vector<char> interfaceBroadcast(const GUID& guid) {
    return InterfaceBroadcast(guid, L"\\\\?\\USB#VID_0403&PID_6001#A50285BI#{86e0d1e0-8089-11d0-"
                                    L"9ce4-08003e301f73}");
}

std::vector<char> portBroadcast(DWORD type) {
    std::vector<char> data(sizeof(DEV_BROADCAST_PORT_W) + sizeof(L"COM6"));
    auto* broadcast = reinterpret_cast<DEV_BROADCAST_PORT_W*>(data.data());
    broadcast->dbcp_size = static_cast<DWORD>(data.size());
    broadcast->dbcp_devicetype = type;
    std::memcpy(broadcast->dbcp_name, L"COM6", sizeof(L"COM6"));
    return data;
}

// The data of a table row: "com port", "hid", "port", "volume".
std::vector<char> broadcastOf(const QString& kind) {
    if (kind == "com port") {
        return interfaceBroadcast(kComPortInterface);
    }
    if (kind == "hid") {
        return interfaceBroadcast(kHid);
    }
    return portBroadcast(kind == "port" ? DBT_DEVTYP_PORT : DBT_DEVTYP_VOLUME);
}

QList<PortDevice> noDevices() {
    return {};
}

} // namespace

class TestWindowsPorts : public QObject {
    Q_OBJECT
  private slots:
    void typedPortsReachEveryNumber_data();
    void typedPortsReachEveryNumber();
    void theBoxNamesAPortPastSixteen();
    void theDeviceCheckAnswersFromTheListing();
    void theInterfaceWindowHearsComPorts_data();
    void theInterfaceWindowHearsComPorts();
    void portBroadcastsToTheWindowsCount_data();
    void portBroadcastsToTheWindowsCount();
    void theListFollowsAnArrival();
};

void TestWindowsPorts::typedPortsReachEveryNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("description");
    QTest::newRow("3") << "3" << 3 << "\\\\.\\COM3"
                       << "serial port COM3";
    QTest::newRow("17") << "17" << 17 << "\\\\.\\COM17" << kListed17.description;
    QTest::newRow("COM17") << "COM17" << 17 << "\\\\.\\COM17" << kListed17.description;
    QTest::newRow("com17, blanks") << " com17 " << 17 << "\\\\.\\COM17" << kListed17.description;
    QTest::newRow("COM18, not listed") << "COM18" << 18 << "\\\\.\\COM18"
                                       << "serial port COM18";
    QTest::newRow("COM256") << "COM256" << 256 << "\\\\.\\COM256"
                            << "serial port COM256";
}

// qtrvctl's --port and the box's text both go through ResolvePort.
void TestWindowsPorts::typedPortsReachEveryNumber() {
    QFETCH(QString, typed);
    QFETCH(int, number);
    QFETCH(QString, path);
    QFETCH(QString, description);
    const PortTarget target = ResolvePort(PortCatalogue({kListed17}), typed);
    QVERIFY(target.valid);
    QCOMPARE(target.number, std::optional<int>(number));
    QVERIFY(target.device.has_value());
    QCOMPARE(target.device->path, path);
    QCOMPARE(target.device->description, description);
    QCOMPARE(target.name, QString::number(number));
}

void TestWindowsPorts::theBoxNamesAPortPastSixteen() {
    QTRV window{PortCatalogue({kListed17})};
    QLineEdit* edit = window.pCPort->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "COM17");
    QCOMPARE(window.pCPort->currentText(), QString("COM17"));
    QCOMPARE(window.pCPort->toolTip(), "\\\\.\\COM17 (" + kListed17.description + ")");
    // The list keeps its numbers 1 to 16.
    QCOMPARE(window.pCPort->findText("17"), -1);
}

void TestWindowsPorts::theDeviceCheckAnswersFromTheListing() {
    const QList<PortDevice> listed = PortCatalogue::scan();
    for (const PortDevice& device : listed) {
        QCOMPARE(CheckDevice(device.path), DeviceState::Listed);
    }
    QCOMPARE(CheckDevice("\\\\.\\COM250"), DeviceState::Missing);
    QCOMPARE(CheckDevice("\\\\.\\NUL"), DeviceState::Missing);
    QCOMPARE(CheckDevice("/dev/ttyS0"), DeviceState::Missing);
}

void TestWindowsPorts::theInterfaceWindowHearsComPorts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("heard");
    QTest::newRow("COM port arrives") << "com port" << DBT_DEVICEARRIVAL << 1;
    QTest::newRow("COM port leaves") << "com port" << DBT_DEVICEREMOVECOMPLETE << 1;
    QTest::newRow("COM port asked to leave") << "com port" << DBT_DEVICEQUERYREMOVE << 0;
    QTest::newRow("another interface arrives") << "hid" << DBT_DEVICEARRIVAL << 0;
    QTest::newRow("port broadcast arrives") << "port" << DBT_DEVICEARRIVAL << 1;
    QTest::newRow("volume arrives") << "volume" << DBT_DEVICEARRIVAL << 0;
}

// What Windows sends to a window registered for the COM port interface.
void TestWindowsPorts::theInterfaceWindowHearsComPorts() {
    QFETCH(QString, kind);
    QFETCH(int, event);
    QFETCH(int, heard);
    WindowsNotifications notifications;
    notifications.start();
    QVERIFY(notifications.isRegistered());
    const HWND window = FindWindowExW(HWND_MESSAGE, nullptr,
                                      windows_device::InterfaceWatch::windowClass(), nullptr);
    QVERIFY(window != nullptr);
    QSignalSpy changed(&notifications, &DeviceNotifications::devicesChanged);
    std::vector<char> data = broadcastOf(kind);
    QCOMPARE(SendMessageW(window, WM_DEVICECHANGE, static_cast<WPARAM>(event),
                          reinterpret_cast<LPARAM>(data.data())),
             LRESULT(TRUE));
    QCOMPARE(changed.count(), heard);
}

void TestWindowsPorts::portBroadcastsToTheWindowsCount_data() {
    theInterfaceWindowHearsComPorts_data();
}

// What a driver broadcasts to every top-level window, seen through Qt's native event filter.
void TestWindowsPorts::portBroadcastsToTheWindowsCount() {
    QFETCH(QString, kind);
    QFETCH(int, event);
    QFETCH(int, heard);
    WindowsNotifications notifications;
    notifications.start();
    QSignalSpy changed(&notifications, &DeviceNotifications::devicesChanged);
    std::vector<char> data = broadcastOf(kind);
    MSG message{};
    message.message = WM_DEVICECHANGE;
    message.wParam = static_cast<WPARAM>(event);
    message.lParam = reinterpret_cast<LPARAM>(data.data());
    QVERIFY(!notifications.nativeEventFilter("windows_generic_MSG", &message, nullptr));
    QCOMPARE(changed.count(), heard);
}

// From Windows' message to the catalogue looked at again, with the real scan.
void TestWindowsPorts::theListFollowsAnArrival() {
    PortWatcher watcher(PortCatalogue(noDevices()), std::make_unique<WindowsNotifications>(),
                        &PortCatalogue::scan);
    watcher.setProblemScan(&PortCatalogue::findAdapterProblems);
    QSignalSpy changed(&watcher, &PortWatcher::portsChanged);
    watcher.start();
    QCOMPARE(changed.count(), 1); // the first look
    const HWND window = FindWindowExW(HWND_MESSAGE, nullptr,
                                      windows_device::InterfaceWatch::windowClass(), nullptr);
    QVERIFY(window != nullptr);
    std::vector<char> data = interfaceBroadcast(kComPortInterface);
    QElapsedTimer clock;
    clock.start();
    SendMessageW(window, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(data.data()));
    // Told, not polled: the list follows the message at once. The time is a figure to read
    // (the target is 200 ms), not a bound that a loaded machine could break.
    QVERIFY(changed.wait(5000));
    qInfo("the list followed in %lld ms (target 200 ms)", clock.elapsed());
    QCOMPARE(watcher.catalogue().devices(), PortCatalogue::scan());
}

QTEST_MAIN(TestWindowsPorts)
#include "test_windows_ports.moc"
