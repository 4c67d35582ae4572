// Settings files written: the full form of settings_core.h, replaced whole or not at all, and on
// the disk before it is said to be written.
#include "disk_sync.h"
#include "settings_keys.h"

#include <QSaveFile>

namespace tunes {

QByteArray SettingsJson(const TuningParameters& params) {
    return QByteArray::fromStdString(SettingsFileText(params));
}

QString WriteSettingsFile(const QString& path, const TuningParameters& params) {
    if (const std::string problem = UnwritableSetting(params); !problem.empty()) {
        return QString::fromStdString(problem);
    }
    QSaveFile file(path);
    const QByteArray json = SettingsJson(params);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        return file.errorString();
    }
    return disk_sync::Commit(file);
}

} // namespace tunes
