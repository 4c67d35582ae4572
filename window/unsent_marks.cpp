#include "unsent_marks.h"

#include "messages.h"
#include "riding_checks.h"
#include "said.h"
#include "settings_file.h"
#include "tune_settings.h"
#include "unsent_changes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace {

// Italics mark an unsent setting: no change of colour or size, and the text stays readable.
void setMark(QWidget* control, bool unsent) {
    if (control->font().italic() == unsent) {
        return;
    }
    QFont font = control->font();
    font.setItalic(unsent);
    control->setFont(font);
    control->setAccessibleDescription(
        // What a screen reader says of a setting the window shows but QTRV does not hold.
        unsent ? Said(texts::kUnsentWords) : QString());
}

bool switchSet(const std::optional<std::string>& field) {
    return field == SaveSwitchField(true);
}

// A switch button's name while its change is unsent ("TPS Reverse, changed from Normal, not
// saved"), and the warning sign beside its caption while that change is one to check before
// riding; both gone when the button shows what the controller holds.
void markSwitch(QWidget* control, int setting, const std::optional<bool>& held, bool now) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    const bool unsent = held && *held != now;
    const bool check = unsent && NeedsRidingCheck(setting, *held, now);
    // A switch button's name for screen readers while its change is unsent: %1 the switch's
    // caption, %2 its word now, %3 its word before ("TPS Reverse, changed from Normal, not
    // saved").
    const QString name = unsent ? Said(texts::kSwitchUnsent, tunes::SettingCaption(setting),
                                       QString::fromStdString(SaySwitchWord(setting, now)),
                                       QString::fromStdString(SaySwitchWord(setting, *held)))
                                : QString();
    if (button->accessibleName() != name) {
        button->setAccessibleName(name);
    }
    if (check != !button->icon().isNull()) {
        button->setIcon(check ? button->style()->standardIcon(QStyle::SP_MessageBoxWarning)
                              : QIcon());
        button->setToolTip(check ? Said(texts::kChangedCheckBeforeRiding,
                                        QString::fromStdString(SaySwitchWord(setting, *held)))
                                 : QString());
    }
}

} // namespace

UnsentMarks::UnsentMarks(const std::array<QWidget*, 9>& controls, QWidget* window)
    : QObject(window), m_controls(controls), m_window(window) {}

void UnsentMarks::noteHeld(const SaveFields& held) {
    m_held = held;
    for (int i = 0; i < kSettingsCount; ++i) {
        mark(i, held[static_cast<std::size_t>(i)]);
    }
}

void UnsentMarks::mark(int setting, const std::optional<std::string>& now) {
    const auto at = static_cast<std::size_t>(setting);
    setMark(m_controls[at], m_held && now != (*m_held)[at]);
    // The two switches whose buttons show their state: TPS and Ebrake Cut.
    if (setting == 6 || setting == 7) {
        markSwitch(m_controls[at], setting,
                   m_held ? std::optional<bool>(switchSet((*m_held)[at])) : std::nullopt,
                   switchSet(now));
    }
}

QString UnsentMarks::ridingCheck(const SaveFields& sending) const {
    std::vector<RidingCheck> checks;
    for (int i = kPercentCount; m_held && i < kSettingsCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (NeedsRidingCheck(i, switchSet((*m_held)[at]), switchSet(sending[at]))) {
            checks.push_back({i, switchSet((*m_held)[at]), switchSet(sending[at])});
        }
    }
    const std::string sentence = RidingCheckSentence(checks);
    return sentence.empty() ? QString() : QLatin1Char(' ') + QString::fromStdString(sentence);
}

void UnsentMarks::markAll(const SaveFields& now) {
    for (int i = 0; i < kSettingsCount; ++i) {
        mark(i, now[static_cast<std::size_t>(i)]);
    }
}

bool UnsentMarks::differ(const SaveFields& now) const {
    return m_held && now != *m_held;
}

QString UnsentMarks::describe(const SaveFields& now, const BoxTexts& typed) const {
    return m_held ? QString::fromStdString(DescribeUnsent(*m_held, now, typed)) : QString();
}

UnsentMarks::Answer UnsentMarks::ask(const QString& asked, const SaveFields& now,
                                     const BoxTexts& typed) {
    QMessageBox question(QMessageBox::Question, m_window->windowTitle(), asked,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    question.setInformativeText(describe(now, typed));
    // Alt+S and Alt+D answer at once; Enter saves and Escape cancels.
    // The unsent changes' question: save them, then go on.
    question.button(QMessageBox::Save)->setText(Said(texts::kAnswerSave));
    // The unsent changes' question: drop them and go on.
    question.button(QMessageBox::Discard)->setText(Said(texts::kAnswerDiscard));
    // The unsent changes' question: stay, nothing dropped.
    question.button(QMessageBox::Cancel)->setText(Said(texts::kCancel));
    question.setDefaultButton(QMessageBox::Save);
    question.setEscapeButton(QMessageBox::Cancel);
    switch (question.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}
