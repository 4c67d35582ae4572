#pragma once

#include "controller_messages.h"
#include "settings_core.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <string>

// Settings files as the Qt programs use them: the plain reading and writing of settings_core.h,
// with files, devices and Qt's texts around it.
namespace tunes {

// A settings file is small; anything much larger is not one (and is never read whole).
inline constexpr qint64 kMaxFileSize = static_cast<qint64>(kMaxFileBytes);

// The nine keys in the record's order.
const QStringList& SettingsKeys();

// A patch, or why there is none. `error` says what is wrong and names the key, without naming
// the source, which the caller knows best ("street.json: unknown key ...").
struct PatchResult {
    std::optional<SettingsPatch> patch;
    QString error;
};

// Reads a settings file's text (ParseSettingsText).
PatchResult ParseSettings(const QByteArray& json);
// Reads and parses the file at `path`; files larger than kMaxFileSize are refused.
PatchResult ReadSettingsFile(const QString& path);
// The same for a device open for reading, such as standard input.
PatchResult ReadSettingsFrom(QIODevice& device);
// "KEY=VALUE" (ParseAssignmentText).
PatchResult ParseAssignment(const QString& text);

// The full form: all nine keys after "format" and "version", in the record's order, one a line.
QByteArray SettingsJson(const TuningParameters& params);
// Writes the full form to `path` atomically: the file is either replaced whole or left as it
// was. Empty on success, else why not.
QString WriteSettingsFile(const QString& path, const TuningParameters& params);

// The keys whose values differ between `a` and `b`, in the record's order.
QStringList DifferingKeys(const TuningParameters& a, const TuningParameters& b);
// A setting's value as text (SettingValueText).
QString SettingText(const TuningParameters& params, int index);
// A setting's caption as the window shows it, in the language in use: "Acceleration %", "TPS".
QString SettingCaption(int index);

// The settings of `report` that a save made from it would change (SaveChanges), each as
// "deceleration (QTRV reports 99999, Save would send 200)", in the record's order. Settings
// that `given` marks are left out: the user gives them.
QStringList DescribeSaveChanges(const std::string& report, std::bitset<kSettingsCount> given = {});
// The assignments that would give those settings as Save would send them:
// "deceleration=200", "tps_reverse=true".
QStringList SaveChangeAssignments(const std::string& report,
                                  std::bitset<kSettingsCount> given = {});

} // namespace tunes
