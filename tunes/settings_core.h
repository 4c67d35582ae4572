#pragma once

// Settings files in plain C++ (no Qt, no I/O), shared by the desktop programs and the web page:
// the nine keys, reading a file's text strictly, assignments, and the full form written.
// A tune is one JSON object with the nine settings under the keys "acceleration",
// "deceleration", "turning", "max_output", "min_output", "lfb_threshold" (numbers) and
// "tps_reverse", "ebrake_cut_off", "calibrate_g" (true or false), with an optional
// "format": "qtrv-settings" and "version": 1. A file that is applied may hold any of the nine
// keys; a file that is written holds all of them.
#include "controller_messages.h"
#include "tune_settings.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tunes {

using ::kSettingsCount;
// A settings file is small; anything much larger is not one (and is never read whole).
inline constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Some or all of the nine settings, as a file or an assignment gives them. Numbers are whole:
// fractions are rounded as Save rounds them.
struct SettingsPatch {
    TuningParameters values;
    std::bitset<kSettingsCount> given; // by the record's order

    // A patch that gives all nine settings.
    static SettingsPatch whole(const TuningParameters& params) {
        SettingsPatch patch{params, {}};
        patch.given.set();
        return patch;
    }

    bool isEmpty() const { return given.none(); }
    // The given settings replace those of `params`; the others stay.
    void applyTo(TuningParameters& params) const;
    // Lays `later` over this one: what `later` gives wins.
    void add(const SettingsPatch& later);
};

namespace keys {

// The nine settings: their keys, where each lives in the record, and a number's range.
using Key = SettingInfo;
inline constexpr const auto& kKeys = kSettings;

inline constexpr std::string_view kFormatKey = "format";
inline constexpr std::string_view kFormat = "qtrv-settings";
inline constexpr std::string_view kVersionKey = "version";
inline constexpr int kVersion = 1;

// A text the user gave, quoted: whole up to 24 characters, control characters escaped.
std::string Quoted(std::string_view text);
// The key of setting `index`, quoted.
std::string QuotedKeyText(int index);

} // namespace keys

// The index of `key` among the nine, or -1.
int KeyIndex(std::string_view key);

// A patch, or why there is none. `error` says what is wrong and names the key, without naming
// the source, which the caller knows best ("street.json: unknown key ...").
struct ParsedSettings {
    std::optional<SettingsPatch> patch;
    std::string error;
};

// Reads a settings file's text (UTF-8). Refuses text over kMaxFileBytes, malformed JSON (saying
// where: line and column, the column in characters), anything but one object, a key given
// twice, an unknown key, a wrong type, a number out of its range or not finite, another format
// or version.
ParsedSettings ParseSettingsText(std::string_view json);
// "KEY=VALUE" with a key above: a plain decimal number in range, or true/false for a switch.
ParsedSettings ParseAssignmentText(std::string_view text);

// A setting's value as text: shortest decimal for the numbers (a negative zero "-0.0", which
// JSON readers keep), true/false for the switches.
std::string SettingValueText(const TuningParameters& params, int index);
// The full form: all nine keys after "format" and "version", in the record's order, one a line.
// Empty when a number is not finite.
std::string SettingsFileText(const TuningParameters& params);
// Why `params` cannot be written, naming the key; empty when it can.
std::string UnwritableSetting(const TuningParameters& params);

} // namespace tunes
