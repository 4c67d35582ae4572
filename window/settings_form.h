#pragma once

#include "box_texts.h"
#include "controller_messages.h"
#include "save_fields.h"
#include "say.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;
class StatusLine;
namespace tunes {
struct SettingsPatch;
}

// The settings as the window shows and edits them: the six percentage boxes with their
// captions, the TPS and Ebrake Cut switch buttons, Calibrate G-Sensor and Default, and the
// record of the nine settings whose three switches are the live ones the buttons change. It
// tells what Save would send; it sends nothing.
class SettingsForm : public QObject {
    Q_OBJECT
  public:
    struct Controls {
        std::array<QLineEdit*, 6> boxes; // in the record's order
        QPushButton* tps;
        QPushButton* ebrake;
        QPushButton* calibrate;
        QPushButton* defaults;
    };
    SettingsForm(const Controls& controls, StatusLine* status, QObject* parent = nullptr);

    const TuningParameters& parameters() const { return m_parameters; }

    // A report taken in: all nine settings, each box showing its value with three digits. Each
    // box set runs its change reaction at once, before the next.
    void show(const TuningParameters& report);
    // The given settings into the boxes and switches, as Default does it; the others stay.
    void load(const tunes::SettingsPatch& patch);
    // Default: the default tune's whole numbers in the boxes, both switches clear, no
    // calibration requested (Calibrate G-Sensor keeps its enabled state).
    void loadDefault();
    // Calibration is not requested (start-up).
    void clearCalibration() { m_parameters.CalibrateG = false; }
    // The box, TPS, Ebrake Cut and Calibrate G-Sensor reactions; the status line says what
    // changed.
    void boxChanged(int box);
    void flipTps();
    void flipEbrake();
    void requestCalibration();

    // The six boxes, three switches and Default, enabled or not.
    void setEnabled(bool enabled);

    // The box texts as they are now.
    BoxTexts texts() const;
    // What Save would send now, and one box's field of it.
    SaveFields wouldSend() const;
    std::optional<std::string> wouldSend(int box) const;
    // Save's limiting: each box held to its range, a limited value written back into its box.
    // On a box that holds no number, `refusal` (with %1 for the box's caption) goes to the
    // status line, that box takes the focus, and the result is empty; the boxes before it keep
    // their limits.
    std::optional<SaveFields> limitForSave(const words::Text& refusal);

  private:
    void showSwitchCaptions();
    void flip(QPushButton* button, int setting, bool TuningParameters::*flag,
              const words::Text& message);

    Controls m_controls;
    StatusLine* m_status;
    TuningParameters m_parameters;
};
