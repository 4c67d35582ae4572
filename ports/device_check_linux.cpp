// A device as Linux reports it, without opening its driver: the node, its driver in
// /proc/tty/drivers, the permissions and the lock files of other programs.
#include "device_check.h"
#include "small_file_linux.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The kernel's tty drivers that serve serial ports or pseudo-terminal slaves: major number and
// minor range ("name path major minor-range type" a line of /proc/tty/drivers).
struct TerminalDriver {
    unsigned major;
    unsigned firstMinor;
    unsigned lastMinor;
};

QList<TerminalDriver> readTerminalDrivers(const QString& root) {
    QList<TerminalDriver> drivers;
    QFile file(root + QStringLiteral("/proc/tty/drivers"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return drivers;
    }
    QTextStream lines(&file);
    QString line;
    while (lines.readLineInto(&line)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() < 5 ||
            (f[4] != QLatin1String("serial") && f[4] != QLatin1String("pty:slave"))) {
            continue;
        }
        const QStringList range = f[3].split(QLatin1Char('-'));
        drivers.append({f[2].toUInt(), range.first().toUInt(), range.last().toUInt()});
    }
    return drivers;
}

// Whether a character device is a serial port or pseudo-terminal slave (rfcomm's Bluetooth
// devices are serial ports too). Consoles and the like are not. The driver list is read once and
// again only for a device it does not cover (a driver loaded since, as the first USB adapter of
// a run loads usbserial) or when asked under another root: a round of probes over serial
// devices reads it once, not once a device.
bool isSerialTerminal(dev_t device, const QString& root) {
    static QMutex guard;
    static QList<TerminalDriver> drivers;
    static QString readUnder;
    static bool read = false;
    const unsigned deviceMajor = major(device);
    const unsigned deviceMinor = minor(device);
    auto covers = [&](const TerminalDriver& d) {
        return d.major == deviceMajor && deviceMinor >= d.firstMinor && deviceMinor <= d.lastMinor;
    };
    const QMutexLocker lock(&guard);
    if (read && readUnder == root && std::any_of(drivers.cbegin(), drivers.cend(), covers)) {
        return true;
    }
    drivers = readTerminalDrivers(root);
    readUnder = root;
    read = true;
    return std::any_of(drivers.cbegin(), drivers.cend(), covers);
}

// A built-in UART entry exists whether or not a chip answers at its address; the serial core
// then reports the port type 0 (unknown).
bool hasHardware(dev_t device, const QString& root) {
    const auto type = ReadSmallFile(
        root + QStringLiteral("/sys/dev/char/%1:%2/type").arg(major(device)).arg(minor(device)));
    // Without one, not a serial-core port: USB adapters, Bluetooth, pseudo-terminals.
    return !type || type->trimmed() != "0";
}

// Serial programs leave LCK..<name> in the lock folder while they hold a port, <name> being the
// device's path without "/dev/" and with "/" as "_": /dev/ttyUSB0 gives LCK..ttyUSB0, /dev/pts/3
// gives LCK..pts_3. A port opened through a link was locked under the link's path by older
// programs: /run/user/1000/qtrv/sim gives LCK.._run_user_1000_qtrv_sim.
QString lockFileName(QString path) {
    if (path.startsWith(QLatin1String("/dev/"))) {
        path.remove(0, 5);
    }
    return QStringLiteral("LCK..") + path.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The process id a lock file names, in the forms serial programs write: ten characters and a
// newline ("      1234\n", the common form), Qt's own "1234\nappname\nhostname\n", or the pid
// as a binary int (some old programs). 0 when it names none.
qint64 lockOwner(const QByteArray& content) {
    if (content.size() == qsizetype(sizeof(qint32)) && content.contains('\0')) {
        qint32 pid = 0; // a pid never reaches 2^24, so its binary form always holds a zero byte
        std::memcpy(&pid, content.constData(), sizeof pid);
        return std::max<qint64>(pid, 0);
    }
    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
    return isNumber && pid > 0 ? pid : 0;
}

// A live lock: its holder's pid, or -1 when a lock is there but its holder cannot be told; 0
// when there is no live lock. A lock whose holder no longer runs is stale: the port is free, and
// opening it clears the lock through the usual locking.
qint64 liveLockHolder(const QString& lockPath) {
    const auto lock = ReadSmallFile(lockPath, 128);
    if (!lock) {
        // present but unreadable: assume its owner is alive
        return QFileInfo::exists(lockPath) ? -1 : 0;
    }
    const qint64 pid = lockOwner(*lock);
    if (pid <= 0) {
        return -1;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM ? pid : 0;
}

qint64 lockHolder(const QString& path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    for (const QString& folder : {QStringLiteral("/run/lock"), QStringLiteral("/var/lock")}) {
        for (const QString& name : {path, resolved}) {
            if (name.isEmpty()) {
                continue;
            }
            if (const qint64 holder =
                    liveLockHolder(folder + QLatin1Char('/') + lockFileName(name))) {
                return holder;
            }
        }
    }
    return 0;
}

} // namespace

DeviceInspection InspectDevice(const QString& path) {
    return InspectDevice(path, QString());
}

DeviceInspection InspectDevice(const QString& path, const QString& systemRoot) {
    const QByteArray name = QFile::encodeName(path);
    // O_PATH resolves the node without opening the driver, so the modem lines stay untouched and
    // an rfcomm device makes no Bluetooth connection.
    const int fd = ::open(name.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0) {
        return {errno == EACCES ? DeviceState::PermissionDenied : DeviceState::Missing, 0};
    }
    struct stat status {};
    const int statResult = ::fstat(fd, &status);
    ::close(fd);
    if (statResult != 0 || !S_ISCHR(status.st_mode) ||
        !isSerialTerminal(status.st_rdev, systemRoot)) {
        return {DeviceState::NotATerminal, 0};
    }
    if (!hasHardware(status.st_rdev, systemRoot)) {
        return {DeviceState::NoHardware, 0};
    }
    if (::access(name.constData(), R_OK | W_OK) != 0) {
        return {DeviceState::PermissionDenied, 0};
    }
    if (const qint64 holder = lockHolder(path)) {
        return {DeviceState::Busy, std::max<qint64>(holder, 0)};
    }
    return {DeviceState::Available, 0};
}
