// The Linux catalogue read from a tree laid out as the kernel's and BlueZ's folders are: the
// order of its groups and the names of Bluetooth serial devices.
#include "device_name.h"
#include "port_catalogue.h"
#include "pty_pair.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using Files = QMap<QString, QByteArray>; // path under the root -> content

// Registers the kind with Qt's meta-type system so lists of it can be compared and printed by
// QCOMPARE.
Q_DECLARE_METATYPE(PortDevice::Kind)

namespace {

// Writes every entry of files below root, creating each file's parent folders first. It returns
// false at the first folder or file that fails, and files written before that stay on disk. A
// short write also counts as a failure, because the count write returns is compared with the
// content's size.
bool writeFiles(const QString& root, const Files& files) {
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = root + '/' + file.key();
        // QDir::mkpath also succeeds when the folder already exists, so several files can share
        // one device folder.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            return false;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size()) {
            return false;
        }
    }
    return true;
}

// A tty with hardware behind it: its device folder, and a USB device's ids above it.
Files tty(const QString& name, const QByteArray& usbProduct = {}) {
    // Without usbProduct the entry gets only a device/driver_override file, so a device folder
    // exists with no USB ids in it. With a product, every such entry shares the same idVendor and
    // idProduct values and differs only in its product text.
    const QString entry = "sys/class/tty/" + name;
    if (usbProduct.isEmpty()) {
        return {{entry + "/device/driver_override", "(null)\n"}};
    }
    return {{entry + "/device/idVendor", "0403\n"},
            {entry + "/device/idProduct", "6001\n"},
            {entry + "/device/product", usbProduct + "\n"}};
}

// Joins two file sets. a is taken by value, so the caller's map is untouched. On a path both sets
// hold, QMap::insert keeps b's content.
Files operator+(Files a, const Files& b) {
    a.insert(b);
    return a;
}

// The upper-case form of the address that the sysfs files below give in lower case. It is also the
// name of the device's folder in BlueZ's storage.
const QString kAddress = "98:D3:31:F5:12:34";
// One adapter's folder in BlueZ's storage; a paired device's info file and the cache files sit
// below it.
const QString kStorage = "var/lib/bluetooth/00:1A:7D:DA:71:13/";

} // namespace

class TestCatalogueLinux : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before each test function and cleanup after it, so every test sees
    // XDG_RUNTIME_DIR set to m_runtime's path. cleanup unsets the variable rather than restoring
    // any earlier value.
    void init();
    void cleanup();
    void ordersUsbBluetoothVirtualAndBuiltIn();
    void namesBluetoothDevices_data();
    void namesBluetoothDevices();

  private:
    // Created with the test object and removed with it, so the same folder serves every test
    // function.
    QTemporaryDir m_runtime;
};

void TestCatalogueLinux::init() {
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

void TestCatalogueLinux::cleanup() {
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestCatalogueLinux::ordersUsbBluetoothVirtualAndBuiltIn() {
    QTemporaryDir root;
    // rfcomm1 is connected: the kernel puts it below the Bluetooth link, and the link's adapter
    // has USB ids of its own, which are not the Bluetooth device's.
    QVERIFY(writeFiles(root.path(),
                       tty("ttyS1") + Files{{"sys/class/tty/ttyS1/type", "4\n"}} + tty("ttyS0") +
                           Files{{"sys/class/tty/ttyS0/type", "4\n"}} + tty("ttyS2") +
                           Files{{"sys/class/tty/ttyS2/type", "0\n"}} + tty("ttyXR0") +
                           Files{{"sys/class/tty/rfcomm10/address", "00:11:22:33:44:55\n"},
                                 {"sys/class/tty/rfcomm1/address", "98:d3:31:f5:12:34\n"},
                                 {"sys/class/tty/rfcomm1/channel", "1\n"},
                                 {"sys/class/tty/rfcomm1/device/idVendor", "8087\n"},
                                 {"sys/class/tty/rfcomm1/device/idProduct", "0a2b\n"},
                                 {"sys/class/tty/rfcomm2/address", "00:11:22:33:44:66\n"},
                                 {"sys/class/tty/console/active", "tty0\n"}} +
                           tty("ttyACM0") + tty("ttyUSB10", "FT232R USB UART") +
                           tty("ttyUSB2", "FT232R USB UART")));
    // A real pseudo-terminal. The link named sim below points at its slave, and the expected list
    // shows that link as Virtual.
    PtyPair pty;
    QVERIFY(QDir().mkpath(PortCatalogue::virtualPortFolder()));
    // QFile::link fails when the link already exists, which is why the link is removed at the end
    // of this test.
    QVERIFY(QFile::link(pty.slavePath(), PortCatalogue::virtualPortFolder() + "/sim"));

    const QList<PortDevice> devices = PortCatalogue::scan(root.path());
    QStringList paths;
    QList<PortDevice::Kind> kinds;
    for (const PortDevice& device : devices) {
        paths << device.path;
        kinds << device.kind;
    }
    using K = PortDevice::Kind;
    // USB adapters come first, then Bluetooth, virtual, built-in and other devices. Within a
    // group, numbers sort by value: ttyUSB2 comes before ttyUSB10, and rfcomm1, rfcomm2, rfcomm10
    // follow the same order. ttyS2, whose type is 0, and console are not listed at all. rfcomm1
    // stays Bluetooth even though its device folder has USB ids.
    QCOMPARE(paths, (QStringList{"/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyACM0", "/dev/rfcomm1",
                                 "/dev/rfcomm2", "/dev/rfcomm10",
                                 PortCatalogue::virtualPortFolder() + "/sim", "/dev/ttyS0",
                                 "/dev/ttyS1", "/dev/ttyXR0"}));
    QCOMPARE(kinds,
             (QList<K>{K::UsbAdapter, K::UsbAdapter, K::UsbAdapter, K::Bluetooth, K::Bluetooth,
                       K::Bluetooth, K::Virtual, K::BuiltIn, K::BuiltIn, K::Other}));
    // devices[3] is rfcomm1. No BlueZ storage exists in this tree, so its summary gives only the
    // upper-cased address.
    QCOMPARE(devices[3].summary, QString("Bluetooth 98:D3:31:F5:12:34"));
    QFile::remove(PortCatalogue::virtualPortFolder() + "/sim");
}

// Each row is a tree holding one rfcomm0, with the description, summary and stable name expected
// for it.
void TestCatalogueLinux::namesBluetoothDevices_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("stableName");

    // The address is written in lower case with a trailing newline; every expected text shows it
    // in upper case without the newline.
    const Files bound{{"sys/class/tty/rfcomm0/address", "98:d3:31:f5:12:34\n"},
                      {"sys/class/tty/rfcomm0/channel", "1\n"}};
    const QString withName = "Bluetooth serial, HC-05, 98:D3:31:F5:12:34, channel 1";
    const QString named = "Bluetooth HC-05 (98:D3:31:F5:12:34)";
    const QString stable = "Bluetooth 98:D3:31:F5:12:34";
    // info is the file of a paired device, and cache is the file of a device only seen.
    const QString info = kStorage + kAddress + "/info";
    const QString cache = kStorage + "cache/" + kAddress;

    QTest::newRow("paired: the name it gave")
        << bound + Files{{info, "[General]\nName=HC-05\nClass=0x001f00\nTrusted=false\n"}}
        << withName << named << stable;
    QTest::newRow("paired: the alias the user gave, first")
        << bound + Files{{info, "[General]\nAlias=Truck controller\nName=HC-05\n"}}
        << "Bluetooth serial, Truck controller, 98:D3:31:F5:12:34, channel 1"
        << "Bluetooth Truck controller (98:D3:31:F5:12:34)" << stable;
    // A Name under [LinkKey] is ignored. The blanks around key and value in "Name = HC-05 " are
    // trimmed, giving HC-05.
    QTest::newRow("a name outside [General] does not count")
        << bound + Files{{info, "[LinkKey]\nName=key\n\n[General]\nName = HC-05 \n"}} << withName
        << named << stable;
    QTest::newRow("only seen: the cache's name")
        << bound + Files{{cache, "[General]\nName=HC-05\n\n[ServiceRecords]\n0x10000=3546\n"}}
        << withName << named << stable;
    QTest::newRow("only seen: the cache's short name")
        << bound + Files{{cache, "[General]\nShortName=HC-05\n"}} << withName << named << stable;
    // When both files name the device, the info file's name wins over the cache's.
    QTest::newRow("the pairing before the cache")
        << bound + Files{{cache, "[General]\nName=old\n"}, {info, "[General]\nName=HC-05\n"}}
        << withName << named << stable;
    // The device is paired on a different adapter's folder and is still found there.
    QTest::newRow("paired on a second adapter")
        << bound + Files{{"var/lib/bluetooth/00:1A:7D:DA:71:14/" + kAddress + "/info",
                          "[General]\nName=HC-05\n"}}
        << withName << named << stable;
    // The lines end in CRLF. Each \s and the \n escape become a space, and the leading one is
    // trimmed. The escape character is dropped but the "[2J" after it stays. The trailing blank
    // and the U+202E character vanish, so the name reads "HC - 05 [2J".
    QTest::newRow("escapes, control characters and blanks")
        << bound + Files{{info, "[General]\r\nName=\\sHC\\s-\\n05\x1b[2J \xe2\x80\xae\r\n"}}
        << "Bluetooth serial, HC - 05 [2J, 98:D3:31:F5:12:34, channel 1"
        << "Bluetooth HC - 05 [2J (98:D3:31:F5:12:34)" << stable;
    // An empty Alias and a Name of blanks both count as no name, so the summary falls back to the
    // stable form.
    QTest::newRow("an empty name is none")
        << bound + Files{{info, "[General]\nAlias=\nName=  \n"}}
        << "Bluetooth serial, 98:D3:31:F5:12:34, channel 1" << stable << stable;
    QTest::newRow("no name known: the address")
        << bound << "Bluetooth serial, 98:D3:31:F5:12:34, channel 1" << stable << stable;
    QTest::newRow("no channel") << Files{{"sys/class/tty/rfcomm0/address", "98:d3:31:f5:12:34\n"},
                                         {info, "[General]\nName=HC-05\n"}}
                                << "Bluetooth serial, HC-05, 98:D3:31:F5:12:34" << named << stable;
    // Without an address, the summary names the tty instead, and the stable name falls back to the
    // /dev path.
    QTest::newRow("no address") << Files{{"sys/class/tty/rfcomm0/channel", "1\n"}}
                                << "Bluetooth serial, channel 1"
                                << "Bluetooth serial rfcomm0"
                                << "/dev/rfcomm0";
    // An address file whose text is not an address form is ignored entirely, as if no address were
    // given.
    QTest::newRow("an address that is none")
        << Files{{"sys/class/tty/rfcomm0/address", "../../../etc\n"}} << "Bluetooth serial"
        << "Bluetooth serial rfcomm0"
        << "/dev/rfcomm0";
}

void TestCatalogueLinux::namesBluetoothDevices() {
    QFETCH(Files, files);
    QFETCH(QString, description);
    QFETCH(QString, summary);
    QFETCH(QString, stableName);
    QTemporaryDir root;
    QVERIFY(writeFiles(root.path(), files));
    const QList<PortDevice> devices = PortCatalogue::scan(root.path());
    // Each row must yield exactly one device, so no other file in the tree may add an entry.
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].path, QString("/dev/rfcomm0"));
    QCOMPARE(devices[0].kind, PortDevice::Kind::Bluetooth);
    QCOMPARE(devices[0].description, description);
    QCOMPARE(devices[0].summary, summary);
    // The stable name is looked up in the same tree, so it must agree with the scan's reading of
    // the files.
    QCOMPARE(StableDeviceName("/dev/rfcomm0", root.path()), stableName);
}

QTEST_GUILESS_MAIN(TestCatalogueLinux)
#include "test_catalogue_linux.moc"
