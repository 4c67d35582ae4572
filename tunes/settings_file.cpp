/*
 * Reads, checks and writes settings files with Qt. A fixed table maps each of the nine keys to a
 * float or bool member of TuningParameters, and both parsers fill a SettingsPatch through
 * takeNumber or takeSwitch, so JSON files and KEY=VALUE assignments share the same checks and
 * rounding. ReadSettingsFile and ReadSettingsFrom cap the bytes read before ParseSettings turns
 * them into a patch, stopping at the first problem. SettingsJson and WriteSettingsFile produce the
 * full form through SettingText, and SettingsKeys keeps the table's order, so a key's list index
 * is its table index.
 */
#include "settings_file.h"

#include "numbers.h"
#include "port_text.h"
#include "save_limits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tunes {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormat = QStringLiteral("qtrv-settings");
const QString kVersionKey = QStringLiteral("version");
constexpr int kVersion = 1;

// One setting: its key and where it lives in the record. Numbers carry their range.
struct Key {
    const char* name;
    float TuningParameters::*number;
    bool TuningParameters::*flag;
    PercentRange range;
};

// Each entry sets exactly one of number and flag, leaving the other nullptr; that is how every
// loop below tells a number from a switch. Switches carry an empty range.
const Key kKeys[kSettingsCount] = {
    {"acceleration", &TuningParameters::Accel, nullptr, kDriveRange},
    {"deceleration", &TuningParameters::Decel, nullptr, kDriveRange},
    {"turning", &TuningParameters::Turn, nullptr, kDriveRange},
    {"max_output", &TuningParameters::MaxOutput, nullptr, kOutputRange},
    {"min_output", &TuningParameters::MinOutput, nullptr, kOutputRange},
    {"lfb_threshold", &TuningParameters::LfbThreshold, nullptr, kOutputRange},
    {"tps_reverse", nullptr, &TuningParameters::TpsReverse, {}},
    {"ebrake_cut_off", nullptr, &TuningParameters::EbrakeCutOff, {}},
    {"calibrate_g", nullptr, &TuningParameters::CalibrateG, {}},
};

PatchResult refuse(const QString& error) {
    return {std::nullopt, error};
}

// A text the user gave, quoted as the port box quotes what it cannot read: whole up to 40
// characters.
QString quoted(const QString& text) {
    return QLatin1Char('"') + QString::fromStdString(QuotePortText(text.toStdString())) +
           QLatin1Char('"');
}

QString quotedKey(int index) {
    return quoted(QLatin1String(kKeys[index].name));
}

QString number(double value) {
    return QString::number(value, 'g', 10);
}

// Line and column (both from 1, the column in characters) of where parsing stopped. Qt's
// offset lies just past the character the parser could not take.
QString where(const QByteArray& json, int offset) {
    const QByteArray before = json.left(std::max(offset - 1, 0));
    const auto lineStart = before.lastIndexOf('\n') + 1;
    return QStringLiteral("line %1, column %2")
        .arg(before.count('\n') + 1)
        .arg(QString::fromUtf8(before.mid(lineStart)).size() + 1);
}

// Takes a number for setting `index`: finite, within the range, rounded as Save rounds it.
QString takeNumber(int index, double value, SettingsPatch& patch) {
    const Key& key = kKeys[index];
    // NaN fails both comparisons below, so without this check it would pass the range test.
    if (!std::isfinite(value)) {
        return QStringLiteral("%1 is not a finite number").arg(quotedKey(index));
    }
    if (value < key.range.lower || value > key.range.upper) {
        return QStringLiteral("%1 is %2, outside %3 to %4")
            .arg(quotedKey(index), number(value), number(key.range.lower), number(key.range.upper));
    }
    // Rounded while still a double, then narrowed; setting the bit for this index is what marks
    // the setting as given.
    patch.values.*key.number = static_cast<float>(RoundWhole(value));
    patch.given.set(static_cast<std::size_t>(index));
    return {};
}

QString takeSwitch(int index, bool value, SettingsPatch& patch) {
    patch.values.*kKeys[index].flag = value;
    patch.given.set(static_cast<std::size_t>(index));
    return {};
}

QString takeJsonValue(int index, const QJsonValue& value, SettingsPatch& patch) {
    if (kKeys[index].number) {
        if (!value.isDouble()) {
            return QStringLiteral("%1 must be a number").arg(quotedKey(index));
        }
        return takeNumber(index, value.toDouble(), patch);
    }
    if (!value.isBool()) {
        return QStringLiteral("%1 must be true or false").arg(quotedKey(index));
    }
    return takeSwitch(index, value.toBool(), patch);
}

QString checkHeader(const QString& key, const QJsonValue& value) {
    // A format that is not a string reads as empty here and is refused too. The version passes
    // only as a JSON number equal to 1, so the string "1" fails.
    if (key == kFormatKey && value.toString() != kFormat) {
        return QStringLiteral("%1 must be %2").arg(quoted(kFormatKey), quoted(kFormat));
    }
    if (key == kVersionKey && !(value.isDouble() && value.toDouble() == kVersion)) {
        return QStringLiteral("%1 must be %2 (other versions are not known)")
            .arg(quoted(kVersionKey))
            .arg(kVersion);
    }
    return {};
}

} // namespace

const QStringList& SettingsKeys() {
    // Built once, on first use, in table order, so indexOf on this list gives the kKeys index.
    static const QStringList keys = [] {
        QStringList names;
        for (const Key& key : kKeys) {
            names << QLatin1String(key.name);
        }
        return names;
    }();
    return keys;
}

// Copies only the settings whose bit is set, through the member pointer the table gives for each.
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
    // Applying later onto this patch's values and OR-ing the bits means a setting given by both
    // takes later's value.
    later.applyTo(values);
    given |= later.given;
}

PatchResult ParseSettings(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return refuse(QStringLiteral("not valid JSON at %1: %2")
                          .arg(where(json, error.offset), error.errorString()));
    }
    if (!document.isObject()) {
        return refuse(QStringLiteral("a settings file holds one JSON object { ... }"));
    }
    const QJsonObject object = document.object();
    // Only the given bits say what the file set. The header keys are optional: a file without
    // format or version is accepted.
    SettingsPatch patch;
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString problem;
        if (it.key() == kFormatKey || it.key() == kVersionKey) {
            problem = checkHeader(it.key(), it.value());
        } else if (const auto index = SettingsKeys().indexOf(it.key()); index >= 0) {
            problem = takeJsonValue(static_cast<int>(index), it.value(), patch);
        } else {
            problem = QStringLiteral("unknown key %1").arg(quoted(it.key()));
        }
        // The first problem ends the read, so one message names one key.
        if (!problem.isEmpty()) {
            return refuse(problem);
        }
    }
    return {patch, {}};
}

PatchResult ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    }
    return ReadSettingsFrom(file);
}

PatchResult ReadSettingsFrom(QIODevice& device) {
    // Pipes and terminals hand over what they have; read on until the end or too much.
    QByteArray json;
    // At most kMaxFileSize + 1 bytes are read in all: one byte past the limit is enough to refuse,
    // and nothing larger is ever held. An empty read, at the end or on an error, stops the loop.
    while (json.size() <= kMaxFileSize) {
        const QByteArray piece = device.read(kMaxFileSize + 1 - json.size());
        if (piece.isEmpty()) {
            break;
        }
        json += piece;
    }
    if (json.size() > kMaxFileSize) {
        return refuse(QStringLiteral("too large for a settings file (more than %1 KiB)")
                          .arg(kMaxFileSize / 1024));
    }
    return ParseSettings(json);
}

PatchResult ParseAssignment(const QString& text) {
    // Splits at the first '=', so the value may itself hold one. Without an '=', left(-1) gives
    // the whole text, and the message quotes all of it.
    const auto equals = text.indexOf(QLatin1Char('='));
    const QString key = text.left(equals);
    const QString value = text.mid(equals + 1);
    const auto index = static_cast<int>(SettingsKeys().indexOf(key));
    if (equals < 0 || index < 0) {
        return refuse(QStringLiteral("unknown key %1").arg(quoted(key)));
    }
    SettingsPatch patch;
    QString problem;
    if (kKeys[index].number) {
        const auto read = ReadNumber(value.toStdString());
        problem = read ? takeNumber(index, *read, patch)
                       : QStringLiteral("%1 must be a number, not %2")
                             .arg(quotedKey(index), quoted(value));
    } else if (value == QLatin1String("true") || value == QLatin1String("false")) {
        problem = takeSwitch(index, value == QLatin1String("true"), patch);
    } else {
        problem =
            QStringLiteral("%1 must be true or false, not %2").arg(quotedKey(index), quoted(value));
    }
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    return {patch, {}};
}

QByteArray SettingsJson(const TuningParameters& params) {
    // Format and version first, then the nine keys in table order, one a line, with commas between
    // and none after the last.
    QStringList lines{QStringLiteral("    %1: %2").arg(quoted(kFormatKey), quoted(kFormat)),
                      QStringLiteral("    %1: %2").arg(quoted(kVersionKey)).arg(kVersion)};
    for (int i = 0; i < kSettingsCount; ++i) {
        lines << QStringLiteral("    %1: %2").arg(quotedKey(i), SettingText(params, i));
    }
    return (QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QStringLiteral("\n}\n"))
        .toUtf8();
}

QString WriteSettingsFile(const QString& path, const TuningParameters& params) {
    for (int i = 0; i < kSettingsCount; ++i) {
        // Checked before anything is written: to_chars would give inf or nan, which JSON cannot
        // read, so the old file stays as it was.
        if (kKeys[i].number && !std::isfinite(params.*kKeys[i].number)) {
            return QStringLiteral("%1 is not a finite number").arg(quotedKey(i));
        }
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a short write or a
    // failed commit leaves the old file in place.
    QSaveFile file(path);
    const QByteArray json = SettingsJson(params);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit()) {
        return file.errorString();
    }
    return {};
}

QStringList DifferingKeys(const TuningParameters& a, const TuningParameters& b) {
    QStringList keys;
    for (int i = 0; i < kSettingsCount; ++i) {
        // Compared as floats: 0 and -0 count as the same, and a NaN value always differs.
        const bool same = kKeys[i].number ? a.*kKeys[i].number == b.*kKeys[i].number
                                          : a.*kKeys[i].flag == b.*kKeys[i].flag;
        if (!same) {
            keys << SettingsKeys().at(i);
        }
    }
    return keys;
}

QString SettingText(const TuningParameters& params, int index) {
    const Key& key = kKeys[index];
    if (key.flag) {
        return params.*key.flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    // The shortest text that reads back as the same float.
    char digits[32];
    // 32 bytes hold any float's shortest form, sign and exponent included.
    const auto end = std::to_chars(digits, digits + sizeof digits, params.*key.number).ptr;
    return QString::fromLatin1(digits, end - digits);
}

} // namespace tunes
