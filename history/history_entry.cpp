#include "history_entry.h"

#include "settings_file.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>

namespace history {

namespace {

const QString kFormat = QStringLiteral("qtrv-history");
const std::array<QString, 3> kKindNames{QStringLiteral("read from QTRV"), QStringLiteral("saved"),
                                        QStringLiteral("read back")};

// All nine settings and nothing else: finite numbers and true/false. Ranges are not checked:
// an entry keeps what the controller reported, whatever it was.
std::optional<TuningParameters> settingsFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != tunes::kSettingsCount) {
        return std::nullopt;
    }
    std::array<std::string, tunes::kSettingsCount> texts;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const QJsonValue field = object.value(tunes::SettingsKeys().at(i));
        const bool number = i < 6;
        if (number ? !field.isDouble() || !std::isfinite(field.toDouble()) : !field.isBool()) {
            return std::nullopt;
        }
        texts[static_cast<std::size_t>(i)] =
            number ? QString::number(field.toDouble(), 'g', 17).toStdString()
                   : std::string(field.toBool() ? "1" : "0");
    }
    TuningParameters settings;
    if (!ReadSettings(texts, settings)) {
        return std::nullopt;
    }
    return settings;
}

QJsonObject SettingsObject(const TuningParameters& settings) {
    QJsonObject object;
    for (int i = 0; i < tunes::kSettingsCount; ++i) {
        const QString text = tunes::SettingText(settings, i);
        object.insert(tunes::SettingsKeys().at(i),
                      i < 6 ? QJsonValue(text.toDouble()) : QJsonValue(text == u"true"));
    }
    return object;
}

} // namespace

QString KindText(Kind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

QString TimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject EntryObject(const Entry& entry) {
    QJsonObject object{{QStringLiteral("format"), kFormat},
                       {QStringLiteral("time"), TimeText(entry.time)},
                       {QStringLiteral("program"), entry.program},
                       {QStringLiteral("device"), entry.device},
                       {QStringLiteral("port"), entry.port},
                       {QStringLiteral("kind"), KindText(entry.kind)},
                       {QStringLiteral("settings"), SettingsObject(entry.settings)}};
    if (entry.before) {
        object.insert(QStringLiteral("before"), SettingsObject(*entry.before));
    }
    return object;
}

QByteArray EntryLine(const Entry& entry) {
    return QJsonDocument(EntryObject(entry)).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Entry> ParseEntry(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != kFormat) {
        return std::nullopt;
    }
    Entry entry;
    const QJsonValue time = object.value(QStringLiteral("time"));
    entry.time = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    const QJsonValue program = object.value(QStringLiteral("program"));
    const QJsonValue device = object.value(QStringLiteral("device"));
    const QJsonValue port = object.value(QStringLiteral("port"));
    const auto kind = std::find(kKindNames.begin(), kKindNames.end(),
                                object.value(QStringLiteral("kind")).toString());
    const auto settings = settingsFrom(object.value(QStringLiteral("settings")));
    if (!entry.time.isValid() || !program.isString() || !device.isString() ||
        device.toString().isEmpty() || !port.isDouble() || kind == kKindNames.end() || !settings) {
        return std::nullopt;
    }
    entry.time = entry.time.toUTC();
    entry.program = program.toString();
    entry.device = device.toString();
    entry.port = port.toInt();
    entry.kind = static_cast<Kind>(kind - kKindNames.begin());
    entry.settings = *settings;
    if (object.contains(QStringLiteral("before"))) {
        entry.before = settingsFrom(object.value(QStringLiteral("before")));
        if (!entry.before) {
            return std::nullopt;
        }
    }
    return entry;
}

} // namespace history
