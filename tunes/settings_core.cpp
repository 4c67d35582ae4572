// Settings files in plain C++: the nine keys, patches over the record, and the full form
// written.
#include "settings_core.h"
#include "settings_texts.h"

#include "numbers.h"
#include "shown_text.h"

#include <cmath>
#include <cstdio>

namespace tunes {

namespace keys {

// Long enough for any key or value a settings file holds; short enough that a message about a
// pasted page still fits the window's status line.
constexpr std::size_t kQuoted = 24;

std::string Quoted(std::string_view text) {
    return '"' + QuoteText(text, kQuoted) + '"';
}

std::string QuotedKeyText(int index) {
    return Quoted(kKeys[static_cast<std::size_t>(index)].key);
}

} // namespace keys

using keys::kKeys;
using keys::Quoted;

void SettingsPatch::applyTo(TuningParameters& params) const {
    for (int i = 0; i < kSettingsCount; ++i) {
        if (!given.test(static_cast<std::size_t>(i))) {
            continue;
        }
        if (kKeys[i].number) {
            params.*kKeys[i].number = values.*kKeys[i].number;
        } else {
            params.*kKeys[i].flag = values.*kKeys[i].flag;
        }
    }
}

void SettingsPatch::add(const SettingsPatch& later) {
    later.applyTo(values);
    given |= later.given;
}

int KeyIndex(std::string_view key) {
    for (int i = 0; i < kSettingsCount; ++i) {
        if (key == kKeys[i].key) {
            return i;
        }
    }
    return -1;
}

std::string SettingValueText(const TuningParameters& params, int index) {
    const keys::Key& key = kKeys[index];
    if (key.flag) {
        return params.*key.flag ? "true" : "false";
    }
    const float value = params.*key.number;
    // "-0" is the whole number 0 to a JSON reader, which drops its sign: "-0.0" keeps it.
    if (value == 0.0F && std::signbit(value)) {
        return "-0.0";
    }
    return ShortestText(value); // reads back as the same float
}

std::string UnwritableSetting(const TuningParameters& params) {
    for (int i = 0; i < kSettingsCount; ++i) {
        if (kKeys[i].number && !std::isfinite(params.*kKeys[i].number)) {
            return words::Say(texts::kNotFinite, {keys::QuotedKeyText(i)});
        }
    }
    return {};
}

std::string SettingsFileText(const TuningParameters& params) {
    if (!UnwritableSetting(params).empty()) {
        return {};
    }
    std::string text = "{\n    " + Quoted(keys::kFormatKey) + ": " + Quoted(keys::kFormat) +
                       ",\n    " + Quoted(keys::kVersionKey) + ": " +
                       std::to_string(keys::kVersion);
    for (int i = 0; i < kSettingsCount; ++i) {
        text += ",\n    " + keys::QuotedKeyText(i) + ": " + SettingValueText(params, i);
    }
    return text + "\n}\n";
}

} // namespace tunes
