// The ports of a Linux machine: USB adapters, Bluetooth serial devices and UARTs from sysfs,
// virtual ports from their folder; port n is the n-th device of the catalogue.
#include "port_catalogue.h"

#include "bluetooth_serial.h"
#include "small_file_linux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// Sort key: group first, then the number the name ends in, then the name.
struct Ranked {
    int group;
    qint64 number;
    PortDevice device;
};

// The catalogue's groups, in its order.
enum Group { kUsb, kAcm, kBluetooth, kVirtual, kBuiltIn, kOther };

Group systemPortGroup(const QString& name) {
    if (name.startsWith(QLatin1String("ttyUSB"))) {
        return kUsb;
    }
    if (name.startsWith(QLatin1String("ttyACM"))) {
        return kAcm;
    }
    if (name.startsWith(QLatin1String("rfcomm"))) {
        return kBluetooth;
    }
    if (name.startsWith(QLatin1String("ttyS"))) {
        return kBuiltIn;
    }
    return kOther;
}

QString readSysfs(const QString& path) {
    return QString::fromUtf8(ReadSmallFile(path).value_or(QByteArray())).trimmed();
}

// Words of a USB product name that say no more than "USB serial" does.
bool isGenericWord(const QString& word) {
    static const QStringList generic{QStringLiteral("USB"), QStringLiteral("UART"),
                                     QStringLiteral("Serial"), QStringLiteral("Port")};
    return generic.contains(word, Qt::CaseInsensitive);
}

// What the system knows of a tty's hardware: for a USB adapter its maker, product and ids.
// `name` is the tty's name ("ttyS0").
PortDevice describe(const QString& sysfsEntry, const QString& name, PortDevice::Kind kind) {
    PortDevice device{QStringLiteral("/dev/") + name, QString(), kind, QString()};
    QDir dir(QFileInfo(sysfsEntry + QStringLiteral("/device")).canonicalFilePath());
    for (int up = 0; up < 4 && !dir.isRoot(); ++up, dir.cdUp()) {
        const QString vendor = readSysfs(dir.filePath(QStringLiteral("idVendor")));
        if (vendor.isEmpty()) {
            continue;
        }
        QStringList parts;
        QStringList words; // maker and product without the generic words: "FTDI FT232R"
        for (const char* field : {"manufacturer", "product"}) {
            const QString part = readSysfs(dir.filePath(QString::fromLatin1(field)));
            if (!part.isEmpty()) {
                parts << part;
            }
            for (const QString& word : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!isGenericWord(word)) {
                    words << word;
                }
            }
        }
        const QString ids = QStringLiteral("%1:%2").arg(
            vendor, readSysfs(dir.filePath(QStringLiteral("idProduct"))));
        parts << QStringLiteral("USB ") + ids;
        device.description = parts.join(QStringLiteral(", "));
        device.summary =
            QStringLiteral("USB serial: ") + (words.isEmpty() ? ids : words.join(QLatin1Char(' ')));
        return device;
    }
    device.description = QStringLiteral("built-in serial port");
    device.summary = kind == PortDevice::Kind::BuiltIn
                         ? QStringLiteral("built-in serial port %1").arg(name)
                         : QStringLiteral("serial port %1").arg(name);
    return device;
}

// A virtual console (tty0 to tty63): never hardware, and most of the folder's entries.
bool isVirtualConsole(const QString& name) {
    if (name.size() < 4 || !name.startsWith(QLatin1String("tty"))) {
        return false;
    }
    return std::all_of(name.begin() + 3, name.end(), [](QChar c) { return c.isDigit(); });
}

// The names in /sys/class/tty that may stand for a serial port, and whether each has a device
// behind it. Read with readdir and one access() a name: QDir's listing looked up every entry
// (each a link into sysfs) and its device again, about half a millisecond of the window's start.
QList<std::pair<QString, bool>> ttyEntries(const QString& folder) {
    QList<std::pair<QString, bool>> entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return entries;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.startsWith(QLatin1Char('.')) || isVirtualConsole(name)) {
            continue;
        }
        const QByteArray device = QByteArray(entry->d_name) + "/device";
        entries.append({name, ::faccessat(dirFd, device.constData(), F_OK, 0) == 0});
    }
    ::closedir(dir);
    return entries;
}

// The serial ports the system reports under `root`: ttys with a device behind them, and the
// rfcomm devices, which have one only while connected (then a Bluetooth link, whose adapter's
// USB ids are not theirs). Built-in UART entries whose chip is absent (type 0) are left out, so
// they take no port number.
QList<Ranked> systemPorts(const QString& root) {
    QList<Ranked> ports;
    const QDir ttys(root + QStringLiteral("/sys/class/tty"));
    const QString bluez = root + QStringLiteral("/var/lib/bluetooth");
    for (const auto& [name, hasDevice] : ttyEntries(ttys.path())) {
        const QString entry = ttys.filePath(name);
        const Group group = systemPortGroup(name);
        if (group == kBluetooth) {
            ports.append(
                {group, TrailingNumber(name), bluetooth::DescribeRfcomm(ttys.path(), name, bluez)});
            continue;
        }
        if (!hasDevice) {
            continue; // consoles and other ttys without hardware
        }
        if (group == kBuiltIn && readSysfs(entry + QStringLiteral("/type")) == QLatin1String("0")) {
            continue;
        }
        const PortDevice::Kind kind = group <= kAcm       ? PortDevice::Kind::UsbAdapter
                                      : group == kBuiltIn ? PortDevice::Kind::BuiltIn
                                                          : PortDevice::Kind::Other;
        ports.append({group, TrailingNumber(name), describe(entry, name, kind)});
    }
    return ports;
}

} // namespace

QList<PortDevice> PortCatalogue::scan() {
    return scan(QString());
}

QList<PortDevice> PortCatalogue::scan(const QString& root) {
    // Read from sysfs directly: QSerialPortInfo::availablePorts() costs about 10 ms.
    QList<Ranked> ranked = systemPorts(root);
    for (const PortDevice& device : virtualPorts()) {
        ranked.append({kVirtual, 0, device});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group) {
            return a.group < b.group;
        }
        if (a.number != b.number) {
            return a.number < b.number;
        }
        return a.device.path < b.device.path;
    });
    QList<PortDevice> devices;
    for (const Ranked& r : ranked) {
        devices.append(r.device);
    }
    return devices;
}

QList<AdapterProblem> PortCatalogue::findAdapterProblems() {
    return {}; // a tty whose driver failed has no node; the kernel's log tells why
}

std::optional<PortDevice> PortCatalogue::device(int portNumber) const {
    if (portNumber < 1 || portNumber > m_devices.size()) {
        return std::nullopt;
    }
    return m_devices.at(portNumber - 1);
}

int PortCatalogue::numberOf(qsizetype index) const {
    return static_cast<int>(index + 1);
}
