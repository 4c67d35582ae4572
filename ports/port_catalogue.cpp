#include "port_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

qint64 TrailingNumber(const QString& name) {
    qsizetype first = name.size();
    while (first > 0 && name.at(first - 1) >= u'0' && name.at(first - 1) <= u'9') {
        --first;
    }
    return first < name.size() ? QStringView(name).sliced(first).toLongLong() : -1;
}

QString PortCatalogue::virtualPortFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/qtrv");
}

PortCatalogue PortCatalogue::discover() {
    PortCatalogue catalogue(scan());
    catalogue.setAdapterProblems(findAdapterProblems());
    return catalogue;
}

QList<PortDevice> PortCatalogue::virtualPorts() {
    QList<PortDevice> devices;
    const QDir folder(virtualPortFolder());
    for (const QFileInfo& entry : folder.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        const QString target = entry.isSymLink() ? entry.symLinkTarget() : entry.filePath();
        devices.append({entry.filePath(), QStringLiteral("virtual port (%1)").arg(target),
                        PortDevice::Kind::Virtual,
                        QStringLiteral("virtual port %1").arg(entry.fileName())});
    }
    return devices;
}

bool PortCatalogue::takeIn(const QList<PortDevice>& present) {
    bool changed = false;
    for (const PortDevice& device : present) {
        const auto known = std::find_if(m_devices.begin(), m_devices.end(),
                                        [&](const PortDevice& d) { return d.path == device.path; });
        if (known == m_devices.end()) {
            m_devices.append(device);
            changed = true;
        } else if (*known != device) {
            *known = device;
            changed = true;
        }
    }
    return changed;
}
