// Settings files written: the full form, replaced whole or not at all.
#include "settings_keys.h"

#include <QSaveFile>

#include <cmath>

namespace tunes {

using keys::kKeys;
using keys::Quoted;
using keys::QuotedKey;

QByteArray SettingsJson(const TuningParameters& params) {
    QStringList lines{
        QStringLiteral("    %1: %2").arg(Quoted(keys::kFormatKey), Quoted(keys::kFormat)),
        QStringLiteral("    %1: %2").arg(Quoted(keys::kVersionKey)).arg(keys::kVersion)};
    for (int i = 0; i < kSettingsCount; ++i) {
        lines << QStringLiteral("    %1: %2").arg(QuotedKey(i), SettingText(params, i));
    }
    return (QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n"))
        .toUtf8();
}

QString WriteSettingsFile(const QString& path, const TuningParameters& params) {
    for (int i = 0; i < kSettingsCount; ++i) {
        if (kKeys[i].number && !std::isfinite(params.*kKeys[i].number)) {
            return QStringLiteral("%1 is not a finite number").arg(QuotedKey(i));
        }
    }
    QSaveFile file(path);
    const QByteArray json = SettingsJson(params);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace tunes
