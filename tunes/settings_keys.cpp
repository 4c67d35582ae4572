// The nine settings of a file as Qt texts, and what a save would change in a report.
#include "settings_keys.h"

#include "save_changes.h"
#include "shown_text.h"

#include <QCoreApplication>

namespace tunes {

namespace keys {

QString Quoted(const QString& text) {
    return QString::fromStdString(Quoted(std::string_view(text.toStdString())));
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

QString SettingCaption(int index) {
    return QString::fromStdString(SayCaption(index));
}

QString SettingText(const TuningParameters& params, int index) {
    return QString::fromStdString(SettingValueText(params, index));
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
        //: A setting a save would change that was not asked for: %1 its key, %2 what QTRV
        //: reports, %3 what Save would send ("deceleration (QTRV reports 99999, Save would send
        //: 200)").
        texts << QCoreApplication::translate("Files", "%1 (QTRV reports %2, Save would send %3)")
                     .arg(key, reported, sent);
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
