/*
 * SettingsForm keeps the nine-setting record `m_parameters` beside the controls that show it. The
 * six percentage boxes hold their values only as text, read again whenever Save's fields are
 * built. The TPS and Ebrake Cut switches and the calibration request live in the record, and their
 * buttons are redrawn from it. `show`, `load` and `loadDefault` fill boxes and record together.
 * `wouldSend` and `limitForSave` turn the current box texts plus the record into SaveFields, and
 * only `limitForSave` rewrites boxes.
 */
#include "settings_form.h"

#include "messages.h"
#include "said.h"
#include "settings_file.h"
#include "status_line.h"
#include "tune_settings.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The message each box's change reaction leaves, in the record's order.
const std::array<words::Text, 6> kChangedMessages{texts::kAccelChanged,   texts::kDecelChanged,
                                                  texts::kTurningChanged, texts::kMaximumChanged,
                                                  texts::kMinimumChanged, texts::kLfbChanged};

// The switches' setting numbers, as SwitchCaption takes them.
constexpr int kTps = 6;
constexpr int kEbrake = 7;

QString caption(int setting, bool on) {
    return QString::fromStdString(SwitchCaption(setting, on));
}

} // namespace

SettingsForm::SettingsForm(const Controls& controls, StatusLine* status, QObject* parent)
    : QObject(parent), m_controls(controls), m_status(status) {}

void SettingsForm::show(const TuningParameters& report) {
    m_parameters = report;
    // Six values in the boxes' order, so value i goes to `boxes[i]`.
    const std::array<float, 6> values = PercentValues(report);
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_controls.boxes[i]->setText(QString::fromStdString(BoxText(values[i])));
    }
    showSwitchCaptions();
}

void SettingsForm::load(const tunes::SettingsPatch& patch) {
    const std::array<float, 6> numbers = PercentValues(patch.values);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Boxes for settings the patch leaves out keep whatever text they had, edited or not.
        if (patch.given.test(i)) {
            m_controls.boxes[i]->setText(QString::fromStdString(BoxText(numbers[i])));
        }
    }
    // The record takes the patch before the captions are redrawn, so the buttons show the patch's
    // switches.
    patch.applyTo(m_parameters);
    showSwitchCaptions();
    // A patch that leaves CalibrateG false does not re-enable the button.
    if (m_parameters.CalibrateG) {
        m_controls.calibrate->setEnabled(false); // requested, as after a click on it
    }
}

void SettingsForm::loadDefault() {
    const BoxTexts defaults = DefaultBoxTexts();
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        m_controls.boxes[i]->setText(QString::fromStdString(defaults[i]));
    }
    m_parameters.TpsReverse = kDefaultTune.TpsReverse;
    m_parameters.EbrakeCutOff = kDefaultTune.EbrakeCutOff;
    showSwitchCaptions();
    m_parameters.CalibrateG = kDefaultTune.CalibrateG; // bCalG keeps its enabled state
    m_status->setText(Said(texts::kDefaultLoaded));
}

void SettingsForm::boxChanged(int box) {
    // `box` indexes the six messages directly, so it must be 0 to 5.
    m_status->setText(Said(kChangedMessages[static_cast<std::size_t>(box)]));
}

// The two switch buttons show the switches of the record.
void SettingsForm::showSwitchCaptions() {
    m_controls.tps->setText(caption(kTps, m_parameters.TpsReverse));
    m_controls.ebrake->setText(caption(kEbrake, m_parameters.EbrakeCutOff));
}

// The switch is read from its caption: anything but the clear caption counts as set.
void SettingsForm::flip(QPushButton* button, int setting, bool TuningParameters::*flag,
                        const words::Text& message) {
    // For example, a button showing the clear caption gets the set caption and its flag becomes
    // true; a button showing any other text becomes clear.
    const bool wasClear = button->text() == caption(setting, false);
    button->setText(caption(setting, wasClear));
    m_parameters.*flag = wasClear;
    m_status->setText(Said(message));
}

void SettingsForm::flipTps() {
    flip(m_controls.tps, kTps, &TuningParameters::TpsReverse, texts::kTpsChanged);
}

void SettingsForm::flipEbrake() {
    flip(m_controls.ebrake, kEbrake, &TuningParameters::EbrakeCutOff, texts::kEbrakeChanged);
}

void SettingsForm::requestCalibration() {
    m_controls.calibrate->setEnabled(false);
    m_parameters.CalibrateG = true;
    m_status->setText(Said(texts::kGSensorChanged));
}

void SettingsForm::setEnabled(bool enabled) {
    for (QLineEdit* box : m_controls.boxes) {
        box->setEnabled(enabled);
    }
    // Connect, Save and Exit are not among these, so they keep their own state.
    for (QPushButton* button :
         {m_controls.tps, m_controls.ebrake, m_controls.calibrate, m_controls.defaults}) {
        button->setEnabled(enabled);
    }
}

BoxTexts SettingsForm::texts() const {
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = m_controls.boxes[i]->text().toStdString();
    }
    return texts;
}

SaveFields SettingsForm::wouldSend() const {
    return LimitedSaveFields(texts(), m_parameters);
}

// One box's field, limited without writing anything back into the box.
std::optional<std::string> SettingsForm::wouldSend(int box) const {
    return LimitedSaveField(m_controls.boxes[static_cast<std::size_t>(box)]->text().toStdString(),
                            box);
}

std::optional<SaveFields> SettingsForm::limitForSave(const words::Text& refusal) {
    BoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLineEdit* box = m_controls.boxes[i];
        const LimitedText limited = LimitBoxText(box->text().toStdString(), kSettings[i].range);
        if (!limited.usable) {
            m_status->setText(Said(refusal, tunes::SettingCaption(static_cast<int>(i))));
            box->setFocus();
            return std::nullopt;
        }
        // A box's text is replaced only when LimitBoxText gives new text for it.
        if (limited.text) {
            box->setText(QString::fromStdString(*limited.text));
        }
        // Read after the write-back, so the fields match what the box now shows.
        texts[i] = box->text().toStdString();
    }
    return SaveFieldsFor(texts, m_parameters);
}
