#include "device_name.h"

#include "bluetooth_serial.h"
#include "port_catalogue.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kById = QStringLiteral("/dev/serial/by-id");

} // namespace

QString StableDeviceName(const QString& devicePath, const QString& systemRoot) {
    const QFileInfo device(devicePath);
    if (device.absolutePath() == QDir(PortCatalogue::virtualPortFolder()).absolutePath()) {
        return device.fileName();
    }
    const QString target = device.canonicalFilePath();
    const QFileInfo node(target.isEmpty() ? device.absoluteFilePath() : target);
    if (node.absolutePath() == QLatin1String("/dev") &&
        node.fileName().startsWith(QLatin1String("rfcomm"))) {
        const QString name =
            bluetooth::StableName(systemRoot + QStringLiteral("/sys/class/tty"), node.fileName());
        if (!name.isEmpty()) {
            return name;
        }
    }
    if (target.isEmpty()) {
        return devicePath;
    }
    if (device.absoluteFilePath().startsWith(kById + QLatin1Char('/'))) {
        return device.absoluteFilePath();
    }
    // A handful of links at most: one per adapter plugged in.
    const QFileInfoList links = QDir(kById).entryInfoList(QDir::System | QDir::Files, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == target) {
            return link.absoluteFilePath();
        }
    }
    return devicePath;
}
