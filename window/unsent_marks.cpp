#include "unsent_marks.h"

#include "settings_file.h"
#include "tune_settings.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace {

const QString kUnsentDescription = QStringLiteral("changed, not saved");

// Italics mark an unsent setting: no change of colour or size, and the text stays readable.
void setMark(QWidget* control, bool unsent) {
    if (control->font().italic() == unsent) {
        return;
    }
    QFont font = control->font();
    font.setItalic(unsent);
    control->setFont(font);
    control->setAccessibleDescription(unsent ? kUnsentDescription : QString());
}

// A field as the user reads it: a percentage's whole number, a switch's word.
QString inWords(int setting, const std::optional<std::string>& field) {
    if (setting >= kPercentCount) {
        return QString::fromLatin1(SwitchWord(setting, field == SaveSwitchField(true)));
    }
    return field ? QString::number(QString::fromStdString(*field).toInt())
                 : QStringLiteral("not a number");
}

} // namespace

UnsentMarks::UnsentMarks(const std::array<QWidget*, 9>& controls, QWidget* window)
    : QObject(window), m_controls(controls), m_window(window) {}

void UnsentMarks::noteHeld(const SaveFields& held) {
    m_held = held;
    for (QWidget* control : m_controls) {
        setMark(control, false);
    }
}

void UnsentMarks::mark(int setting, const std::optional<std::string>& now) {
    const auto at = static_cast<std::size_t>(setting);
    setMark(m_controls[at], m_held && now != (*m_held)[at]);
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
    QStringList lines;
    for (int i = 0; m_held && i < kSettingsCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (now[at] == (*m_held)[at]) {
            continue;
        }
        const QString was = inWords(i, (*m_held)[at]);
        const QString is =
            i < kPercentCount && !now[at]
                ? QStringLiteral("\"%1\" (not a number)").arg(QString::fromStdString(typed[at]))
                : inWords(i, now[at]);
        lines << QStringLiteral("%1: %2 \u2192 %3").arg(tunes::SettingCaption(i), was, is);
    }
    return lines.join(QLatin1Char('\n'));
}

UnsentMarks::Answer UnsentMarks::ask(const QString& ending, const SaveFields& now,
                                     const BoxTexts& typed) {
    QMessageBox question(QMessageBox::Question, m_window->windowTitle(),
                         QStringLiteral("Save the changed settings to QTRV before %1?").arg(ending),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    question.setInformativeText(describe(now, typed));
    // Alt+S and Alt+D answer at once; Enter saves and Escape cancels.
    question.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    question.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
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
