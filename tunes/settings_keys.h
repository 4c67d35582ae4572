#pragma once

// What reading and writing settings files share: the nine keys, where each lives in the record,
// and how messages quote a text. For the settings files' own code only.
#include "settings_file.h"

#include "save_limits.h"

namespace tunes::keys {

// One setting: its key and where it lives in the record. Numbers carry their range.
struct Key {
    const char* name;
    float TuningParameters::*number;
    bool TuningParameters::*flag;
    PercentRange range;
};

extern const Key kKeys[kSettingsCount];

inline const QString kFormatKey = QStringLiteral("format");
inline const QString kFormat = QStringLiteral("qtrv-settings");
inline const QString kVersionKey = QStringLiteral("version");
inline constexpr int kVersion = 1;

// A text the user gave, quoted: whole up to 24 characters, control characters escaped.
QString Quoted(const QString& text);
QString QuotedKey(int index);

} // namespace tunes::keys
