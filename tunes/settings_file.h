#pragma once

#include "controller_messages.h"
#include "tune_settings.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <string>

// Settings files: a tune kept as JSON, one object with the nine settings under the keys
// "acceleration", "deceleration", "turning", "max_output", "min_output", "lfb_threshold" (numbers)
// and "tps_reverse", "ebrake_cut_off", "calibrate_g" (true or false), with an optional
// "format": "qtrv-settings" and "version": 1. A file that is applied may hold any of the nine
// keys; a file that is written holds all of them.
namespace tunes {

using ::kSettingsCount;
// A settings file is small; anything much larger is not one (and is never read whole).
inline constexpr qint64 kMaxFileSize = 64 * 1024;

// The nine keys in the record's order.
const QStringList& SettingsKeys();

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

// A patch, or why there is none. `error` says what is wrong and names the key, without naming
// the source, which the caller knows best ("street.json: unknown key ...").
struct PatchResult {
    std::optional<SettingsPatch> patch;
    QString error;
};

// Reads a settings file's text. Refuses malformed JSON (saying where: line and column), anything
// but one object, an unknown key, a wrong type, a number out of its range or not finite.
PatchResult ParseSettings(const QByteArray& json);
// Reads and parses the file at `path`; files larger than kMaxFileSize are refused.
PatchResult ReadSettingsFile(const QString& path);
// The same for a device open for reading, such as standard input.
PatchResult ReadSettingsFrom(QIODevice& device);
// "KEY=VALUE" with a key above: a plain decimal number in range, or true/false for a switch.
PatchResult ParseAssignment(const QString& text);

// The full form: all nine keys after "format" and "version", in the record's order, one a line.
QByteArray SettingsJson(const TuningParameters& params);
// Writes the full form to `path` atomically: the file is either replaced whole or left as it
// was. Empty on success, else why not.
QString WriteSettingsFile(const QString& path, const TuningParameters& params);

// The keys whose values differ between `a` and `b`, in the record's order.
QStringList DifferingKeys(const TuningParameters& a, const TuningParameters& b);
// A setting's value as text: shortest decimal for the numbers, true/false for the switches.
QString SettingText(const TuningParameters& params, int index);

// The settings of `report` that a save made from it would change (SaveChanges), each as
// "deceleration (QTRV reports 99999, Save would send 200)", in the record's order. Settings
// that `given` marks are left out: the user gives them.
QStringList DescribeSaveChanges(const std::string& report, std::bitset<kSettingsCount> given = {});
// The assignments that would give those settings as Save would send them:
// "deceleration=200", "tps_reverse=true".
QStringList SaveChangeAssignments(const std::string& report,
                                  std::bitset<kSettingsCount> given = {});

} // namespace tunes
