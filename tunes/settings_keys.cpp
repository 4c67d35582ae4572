// The nine settings of a file: their keys, patches over the record, and their texts.
#include "settings_keys.h"

#include "save_changes.h"
#include "shown_text.h"

#include <charconv>

namespace tunes {

namespace keys {

// Long enough for any key or value a settings file holds; short enough that a message about a
// pasted page still fits the window's status line.
constexpr std::size_t kQuoted = 24;

QString Quoted(const QString& text) {
    return QLatin1Char('"') + QString::fromStdString(QuoteText(text.toStdString(), kQuoted)) +
           QLatin1Char('"');
}

QString QuotedKey(int index) {
    return Quoted(QLatin1String(kKeys[index].key));
}

} // namespace keys

using keys::kKeys;

const QStringList& SettingsKeys() {
    static const QStringList names = [] {
        QStringList list;
        for (const keys::Key& key : kKeys) {
            list << QLatin1String(key.key);
        }
        return list;
    }();
    return names;
}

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

QStringList DifferingKeys(const TuningParameters& a, const TuningParameters& b) {
    QStringList differing;
    for (int i = 0; i < kSettingsCount; ++i) {
        const bool same = kKeys[i].number ? a.*kKeys[i].number == b.*kKeys[i].number
                                          : a.*kKeys[i].flag == b.*kKeys[i].flag;
        if (!same) {
            differing << SettingsKeys().at(i);
        }
    }
    return differing;
}

QString SettingText(const TuningParameters& params, int index) {
    const keys::Key& key = kKeys[index];
    if (key.flag) {
        return params.*key.flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    // The shortest text that reads back as the same float.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, params.*key.number).ptr;
    return QString::fromLatin1(digits, end - digits);
}

namespace {

// The changes a save would make to the settings `given` leaves out, each as (key, reported, sent).
QList<std::array<QString, 3>> unaskedChanges(const std::string& report,
                                             std::bitset<kSettingsCount> given) {
    QList<std::array<QString, 3>> changes;
    for (const SaveChange& change : SaveChanges(report)) {
        if (given.test(static_cast<std::size_t>(change.index))) {
            continue;
        }
        const bool isSwitch = kKeys[change.index].flag != nullptr;
        const QString sent = !isSwitch            ? QString::fromStdString(change.sent)
                             : change.sent == "1" ? QStringLiteral("true")
                                                  : QStringLiteral("false");
        changes.append({SettingsKeys().at(change.index),
                        QString::fromStdString(QuoteText(change.reported)), sent});
    }
    return changes;
}

} // namespace

QStringList DescribeSaveChanges(const std::string& report, std::bitset<kSettingsCount> given) {
    QStringList texts;
    for (const auto& [key, reported, sent] : unaskedChanges(report, given)) {
        texts
            << QStringLiteral("%1 (QTRV reports %2, Save would send %3)").arg(key, reported, sent);
    }
    return texts;
}

QStringList SaveChangeAssignments(const std::string& report, std::bitset<kSettingsCount> given) {
    QStringList texts;
    for (const auto& [key, reported, sent] : unaskedChanges(report, given)) {
        texts << key + QLatin1Char('=') + sent;
    }
    return texts;
}

} // namespace tunes
