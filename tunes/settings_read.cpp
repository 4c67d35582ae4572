// Settings files read: strict JSON, every key known and given once, every value in its range.
#include "checked_open.h"
#include "numbers.h"
#include "settings_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tunes {

using keys::kKeys;
using keys::Quoted;
using keys::QuotedKey;

namespace {

PatchResult refuse(const QString& error) {
    return {std::nullopt, error};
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

// The first key that `json` (one object that Qt has read) gives twice at its top level. Qt keeps
// the last of two, so the first would never be checked.
std::optional<QString> repeatedKey(const QByteArray& json) {
    QSet<QString> seen;
    int depth = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; json[i] != '"'; ++i) {
                i += json[i] == '\\' ? 1 : 0;
            }
            qsizetype after = i + 1;
            while (after < json.size() && QByteArrayView(" \t\r\n").contains(json[after])) {
                ++after;
            }
            if (depth == 1 && after < json.size() && json[after] == ':') {
                // Qt reads the key's escapes, so "\u0061" and "a" are the same key.
                const QString key =
                    QJsonDocument::fromJson('[' + json.mid(start, i + 1 - start) + ']')
                        .array()
                        .first()
                        .toString();
                if (seen.contains(key)) {
                    return key;
                }
                seen.insert(key);
            }
        }
    }
    return std::nullopt;
}

// Takes a number for setting `index`: finite, within the range, rounded as Save rounds it.
QString takeNumber(int index, double value, SettingsPatch& patch) {
    const keys::Key& key = kKeys[index];
    if (!std::isfinite(value)) {
        return QStringLiteral("%1 is not a finite number").arg(QuotedKey(index));
    }
    if (value < key.range.lower || value > key.range.upper) {
        return QStringLiteral("%1 is %2, outside %3 to %4")
            .arg(QuotedKey(index), number(value), number(key.range.lower), number(key.range.upper));
    }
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
            return QStringLiteral("%1 must be a number").arg(QuotedKey(index));
        }
        return takeNumber(index, value.toDouble(), patch);
    }
    if (!value.isBool()) {
        return QStringLiteral("%1 must be true or false").arg(QuotedKey(index));
    }
    return takeSwitch(index, value.toBool(), patch);
}

QString checkHeader(const QString& key, const QJsonValue& value) {
    if (key == keys::kFormatKey && value.toString() != keys::kFormat) {
        return QStringLiteral("%1 must be %2").arg(Quoted(keys::kFormatKey), Quoted(keys::kFormat));
    }
    if (key == keys::kVersionKey && !(value.isDouble() && value.toDouble() == keys::kVersion)) {
        return QStringLiteral("%1 must be %2 (other versions are not known)")
            .arg(Quoted(keys::kVersionKey))
            .arg(keys::kVersion);
    }
    return {};
}

} // namespace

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
    if (const auto repeated = repeatedKey(json)) {
        return refuse(QStringLiteral("the key %1 is given twice").arg(Quoted(*repeated)));
    }
    const QJsonObject object = document.object();
    SettingsPatch patch;
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString problem;
        if (it.key() == keys::kFormatKey || it.key() == keys::kVersionKey) {
            problem = checkHeader(it.key(), it.value());
        } else if (const auto index = SettingsKeys().indexOf(it.key()); index >= 0) {
            problem = takeJsonValue(static_cast<int>(index), it.value(), patch);
        } else {
            problem = QStringLiteral("unknown key %1").arg(Quoted(it.key()));
        }
        if (!problem.isEmpty()) {
            return refuse(problem);
        }
    }
    return {patch, {}};
}

PatchResult ReadSettingsFile(const QString& path) {
    QFile file;
    if (QString error; !OpenRegularFile(file, path, &error)) {
        return refuse(QStringLiteral("cannot be read (%1)").arg(error));
    }
    return ReadSettingsFrom(file);
}

PatchResult ReadSettingsFrom(QIODevice& device) {
    // Pipes and terminals hand over what they have; read on until the end or too much.
    QByteArray json;
    while (json.size() <= kMaxFileSize) {
        const QByteArray piece = device.read(kMaxFileSize + 1 - json.size());
        if (piece.isEmpty()) {
            break;
        }
        json += piece;
    }
    if (json.size() > kMaxFileSize) {
        return refuse(QStringLiteral("too large (over %1 KiB)").arg(kMaxFileSize / 1024));
    }
    return ParseSettings(json);
}

PatchResult ParseAssignment(const QString& text) {
    const auto equals = text.indexOf(QLatin1Char('='));
    const QString key = text.left(equals);
    const QString value = text.mid(equals + 1);
    const auto index = static_cast<int>(SettingsKeys().indexOf(key));
    if (equals < 0 || index < 0) {
        return refuse(QStringLiteral("unknown key %1").arg(Quoted(key)));
    }
    SettingsPatch patch;
    QString problem;
    if (kKeys[index].number) {
        const auto read = ReadNumber(value.toStdString());
        problem = read ? takeNumber(index, *read, patch)
                       : QStringLiteral("%1 must be a number, not %2")
                             .arg(QuotedKey(index), Quoted(value));
    } else if (value == QLatin1String("true") || value == QLatin1String("false")) {
        problem = takeSwitch(index, value == QLatin1String("true"), patch);
    } else {
        problem =
            QStringLiteral("%1 must be true or false, not %2").arg(QuotedKey(index), Quoted(value));
    }
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    return {patch, {}};
}

} // namespace tunes
