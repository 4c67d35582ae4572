#pragma once

// What the Qt side of settings files shares: the keys of settings_core.h as Qt texts, and how
// messages quote a text. For the settings files' own code only.
#include "settings_file.h"

namespace tunes::keys {

// A text the user gave, quoted: whole up to 24 characters, control characters escaped.
QString Quoted(const QString& text);
QString QuotedKey(int index);

} // namespace tunes::keys
