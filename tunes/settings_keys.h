#pragma once

// What reading and writing settings files share: the nine keys, where each lives in the record,
// and how messages quote a text. For the settings files' own code only.
#include "settings_file.h"

#include "tune_settings.h"

namespace tunes::keys {

// The nine settings: their keys, where each lives in the record, and a number's range.
using Key = SettingInfo;
inline constexpr const auto& kKeys = kSettings;

inline const QString kFormatKey = QStringLiteral("format");
inline const QString kFormat = QStringLiteral("qtrv-settings");
inline const QString kVersionKey = QStringLiteral("version");
inline constexpr int kVersion = 1;

// A text the user gave, quoted: whole up to 24 characters, control characters escaped.
QString Quoted(const QString& text);
QString QuotedKey(int index);

} // namespace tunes::keys
