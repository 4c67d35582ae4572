#pragma once

#include "controller_messages.h"
#include "save_limits.h"
#include "say.h"

#include <array>
#include <string>

// The nine settings as people, files and the window name them, in the record's order (the order
// of reports, save commands and box texts): the six percentages, then the three switches. The
// keys, captions and switch words are English wherever they are kept or sent; a user reads the
// captions and switch words in the language in use (SayCaption, SaySwitchWord).
struct SettingInfo {
    const char* key;                 // in settings files and qtrvctl: "acceleration"
    const char* caption;             // in English: "Acceleration %", "TPS"
    float TuningParameters::*number; // a percentage: where it lives in the record
    bool TuningParameters::*flag;    // a switch: where it lives in the record
    PercentRange range;              // a percentage: what Save holds it to
    const char* set = nullptr;       // a switch: its word when set ("Reverse"), in English
    const char* unset = nullptr;     // and when clear ("Normal")
    words::Text saidCaption{};       // the caption as a user reads it
    words::Text saidSet{};           // the switch's words as a user reads them
    words::Text saidUnset{};
};

// A percentage's entry of the table, its caption written once.
constexpr SettingInfo PercentSetting(const char* key, words::Text caption,
                                     float TuningParameters::*number, PercentRange range) {
    return {key, caption.source, number, nullptr, range, nullptr, nullptr, caption, {}, {}};
}
// A switch's entry, its caption and its two words written once.
constexpr SettingInfo SwitchSetting(const char* key, words::Text caption,
                                    bool TuningParameters::*flag, words::Text set,
                                    words::Text unset) {
    return {key, caption.source, nullptr, flag, {}, set.source, unset.source, caption, set, unset};
}

inline constexpr int kSettingsCount = 9;
inline constexpr int kPercentCount = 6;

inline constexpr std::array<SettingInfo, kSettingsCount> kSettings{{
    //: A setting's caption beside its box; % says it is a percentage.
    PercentSetting("acceleration", QTRV_TEXT("Settings", "Acceleration %"),
                   &TuningParameters::Accel, kDriveRange),
    PercentSetting("deceleration", QTRV_TEXT("Settings", "Deceleration %"),
                   &TuningParameters::Decel, kDriveRange),
    PercentSetting("turning", QTRV_TEXT("Settings", "Turning %"), &TuningParameters::Turn,
                   kDriveRange),
    PercentSetting("max_output", QTRV_TEXT("Settings", "Max Output %"),
                   &TuningParameters::MaxOutput, kOutputRange),
    PercentSetting("min_output", QTRV_TEXT("Settings", "Min Output %"),
                   &TuningParameters::MinOutput, kOutputRange),
    PercentSetting("lfb_threshold", QTRV_TEXT("Settings", "LFB Threshold %"),
                   &TuningParameters::LfbThreshold, kOutputRange),
    //: The TPS direction switch; its words are Reverse and Normal.
    SwitchSetting("tps_reverse", QTRV_TEXT("Settings", "TPS"), &TuningParameters::TpsReverse,
                  QTRV_TEXT("Settings", "Reverse"), QTRV_TEXT("Settings", "Normal")),
    //: The e-brake cut switch; its words are Off (the cut switched off) and On.
    SwitchSetting("ebrake_cut_off", QTRV_TEXT("Settings", "Ebrake Cut"),
                  &TuningParameters::EbrakeCutOff, QTRV_TEXT("Settings", "Off"),
                  QTRV_TEXT("Settings", "On")),
    //: The G-sensor calibration request; its words are requested and not requested.
    SwitchSetting("calibrate_g", QTRV_TEXT("Settings", "Calibrate G-Sensor"),
                  &TuningParameters::CalibrateG, QTRV_TEXT("Settings", "requested"),
                  QTRV_TEXT("Settings", "not requested")),
}};

// The tune Default loads and a new controller holds.
inline constexpr TuningParameters kDefaultTune{100, 100, 100, 100, 0, 33, false, false, false};

// A switch's word for its state in English, as settings files and the history keep it:
// "Reverse", "Normal".
const char* SwitchWord(int index, bool on);
// The same as a user reads it, in the language in use.
std::string SaySwitchWord(int index, bool on);
// A setting's caption as a user reads it, in the language in use: "Acceleration %", "TPS".
std::string SayCaption(int index);
// A switch button's caption as a user reads it: "TPS = Normal", "Ebrake Cut = Off".
std::string SwitchCaption(int index, bool on);
// The nine settings as a list of values, as qtrv-sim takes them: "100,100,100,100,0,33,0,0,0".
std::string SettingsList(const TuningParameters& params);
