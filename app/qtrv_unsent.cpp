// Settings the window holds but the controller does not: their marks, and the question asked
// before Disconnect, Exit or the window system's close would drop them.
#include "qtrv.h"

#include "box_texts.h"
#include "mod_strings.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString kUnsentDescription = QStringLiteral("changed, not saved");

// The field Save sends for a box text: limited to the box's range, as a five-digit number.
std::optional<std::string> boxField(const QString& text, PercentRange range) {
    const std::string typed = text.toStdString();
    const LimitedText limited = LimitBoxText(typed, range);
    if (!limited.usable) {
        return std::nullopt;
    }
    return SaveNumberField(limited.text ? *limited.text : typed);
}

// Italics mark an unsent setting: no change of colour or size, and the text stays readable.
void mark(QWidget* control, bool unsent) {
    if (control->font().italic() == unsent) {
        return;
    }
    QFont font = control->font();
    font.setItalic(unsent);
    control->setFont(font);
    control->setAccessibleDescription(unsent ? kUnsentDescription : QString());
}

} // namespace

QTRV::SaveFields QTRV::fieldsSaveWouldSend() const {
    SaveFields fields;
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        fields[static_cast<std::size_t>(i)] = boxField(boxes[i].box->text(), boxes[i].range);
    }
    fields[6] = SaveSwitchField(m_parameters.TpsReverse);
    fields[7] = SaveSwitchField(m_parameters.EbrakeCutOff);
    fields[8] = SaveSwitchField(m_parameters.CalibrateG);
    return fields;
}

bool QTRV::hasUnsentChanges() const {
    return m_controllerFields && fieldsSaveWouldSend() != *m_controllerFields;
}

void QTRV::connectUnsentMarks() {
    // A box's change concerns that box alone: only its field is read again.
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        connect(boxes[i].box, &QLineEdit::textChanged, this, [this, p = boxes[i], i] {
            const auto at = static_cast<std::size_t>(i);
            mark(p.box, m_controllerFields &&
                            boxField(p.box->text(), p.range) != (*m_controllerFields)[at]);
        });
    }
    for (QPushButton* b : {bTPS, bEbrk, bCalG, bDef}) {
        connect(b, &QPushButton::clicked, this, &QTRV::showUnsentMarks);
    }
}

void QTRV::showUnsentMarks() {
    const QList<QWidget*> controls{tAccel, tDecel, tTurn, tMax, tMin, tLFB, bTPS, bEbrk, bCalG};
    const SaveFields now = fieldsSaveWouldSend();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        mark(controls[i], m_controllerFields && now[at] != (*m_controllerFields)[at]);
    }
}

QTRV::SaveFields QTRV::fieldsFor(const TuningParameters& params) const {
    const QList<PercentBox> boxes = percentBoxes();
    const std::array<float, 6> values = PercentValues(params);
    SaveFields fields;
    for (std::size_t i = 0; i < values.size(); ++i) {
        fields[i] = boxField(QString::fromStdString(BoxText(values[i])),
                             boxes[static_cast<qsizetype>(i)].range);
    }
    fields[6] = SaveSwitchField(params.TpsReverse);
    fields[7] = SaveSwitchField(params.EbrakeCutOff);
    fields[8] = SaveSwitchField(params.CalibrateG);
    return fields;
}

// Taken before a report's values go into the boxes: the fields Save would send for the texts the
// boxes are about to show (three digits), so no box is marked on the way.
void QTRV::noteControllerValues() {
    m_controllerFields = fieldsFor(m_parameters);
    for (QWidget* control : std::initializer_list<QWidget*>{tAccel, tDecel, tTurn, tMax, tMin, tLFB,
                                                            bTPS, bEbrk, bCalG}) {
        mark(control, false);
    }
}

void QTRV::noteSaved(const std::string& command) {
    const auto sent =
        modStrings::SplitEscaped(command.substr(0, command.find('\r')), ",", "\\", false);
    SaveFields fields;
    for (std::size_t i = 0; i < fields.size() && i + 1 < sent.size(); ++i) {
        fields[i] = sent[i + 1];
    }
    m_controllerFields = fields;
    m_saveWritten = true;
    showUnsentMarks();
}

// "Acceleration %: 100 → 150", one line per unsent setting, by the captions the user sees.
QString QTRV::describeUnsent() const {
    auto shown = [](const std::optional<std::string>& field) {
        return field ? QString::number(QString::fromStdString(*field).toInt())
                     : QStringLiteral("not a number");
    };
    auto onOff = [](const std::optional<std::string>& field, const char* on, const char* off) {
        return QString::fromLatin1(field == SaveSwitchField(true) ? on : off);
    };
    const SaveFields now = fieldsSaveWouldSend();
    const SaveFields& was = *m_controllerFields;
    QStringList lines;
    const QList<PercentBox> boxes = percentBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (now[at] != was[at]) {
            lines << QStringLiteral("%1: %2 \u2192 %3")
                         .arg(boxes[i].caption->text(), shown(was[at]),
                              now[at] ? shown(now[at])
                                      : QStringLiteral("\"%1\" (not a number)")
                                            .arg(boxes[i].box->text()));
        }
    }
    for (std::size_t i = 0; i < kSwitchWords.size(); ++i) {
        const auto& [caption, set, unset] = kSwitchWords[i];
        if (now[6 + i] != was[6 + i]) {
            lines << QStringLiteral("%1: %2 \u2192 %3")
                         .arg(QString::fromLatin1(caption), onOff(was[6 + i], set, unset),
                              onOff(now[6 + i], set, unset));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

bool QTRV::settleUnsentChanges(const QString& ending) {
    // Only a window that shows the controller's settings can save them; a lost link never asks.
    if (!MSComm1->isOpen() || !bSave->isEnabled() || !hasUnsentChanges()) {
        return true;
    }
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         QStringLiteral("Save the changed settings to QTRV before %1?").arg(ending),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setInformativeText(describeUnsent());
    // Alt+S and Alt+D answer at once; Enter saves and Escape cancels.
    question.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    question.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    question.setDefaultButton(QMessageBox::Save);
    question.setEscapeButton(QMessageBox::Cancel);
    switch (question.exec()) {
    case QMessageBox::Save:
        // Exactly what the Save button does; a refused box or a failed write stops the way out.
        m_saveWritten = false;
        bSave_Click();
        return m_saveWritten;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
