#pragma once

#include "controller_messages.h"
#include "save_limits.h"

#include <array>
#include <string>

// The nine settings as people, files and the window name them, in the record's order (the order
// of reports, save commands and box texts): the six percentages, then the three switches.
struct SettingInfo {
    const char* key;                 // in settings files and qtrvctl: "acceleration"
    const char* caption;             // in the window: "Acceleration %", "TPS"
    float TuningParameters::*number; // a percentage: where it lives in the record
    bool TuningParameters::*flag;    // a switch: where it lives in the record
    PercentRange range;              // a percentage: what Save holds it to
    const char* set = nullptr;       // a switch: its word when set ("Reverse")
    const char* unset = nullptr;     // and when clear ("Normal")
};

inline constexpr int kSettingsCount = 9;
inline constexpr int kPercentCount = 6;

inline constexpr std::array<SettingInfo, kSettingsCount> kSettings{{
    {"acceleration", "Acceleration %", &TuningParameters::Accel, nullptr, kDriveRange, nullptr,
     nullptr},
    {"deceleration", "Deceleration %", &TuningParameters::Decel, nullptr, kDriveRange, nullptr,
     nullptr},
    {"turning", "Turning %", &TuningParameters::Turn, nullptr, kDriveRange, nullptr, nullptr},
    {"max_output", "Max Output %", &TuningParameters::MaxOutput, nullptr, kOutputRange, nullptr,
     nullptr},
    {"min_output", "Min Output %", &TuningParameters::MinOutput, nullptr, kOutputRange, nullptr,
     nullptr},
    {"lfb_threshold", "LFB Threshold %", &TuningParameters::LfbThreshold, nullptr, kOutputRange,
     nullptr, nullptr},
    {"tps_reverse", "TPS", nullptr, &TuningParameters::TpsReverse, {}, "Reverse", "Normal"},
    {"ebrake_cut_off", "Ebrake Cut", nullptr, &TuningParameters::EbrakeCutOff, {}, "Off", "On"},
    {"calibrate_g",
     "Calibrate G-Sensor",
     nullptr,
     &TuningParameters::CalibrateG,
     {},
     "requested",
     "not requested"},
}};

// The tune Default loads and a new controller holds.
inline constexpr TuningParameters kDefaultTune{100, 100, 100, 100, 0, 33, false, false, false};

// A switch's word for its state: "Reverse", "Normal".
const char* SwitchWord(int index, bool on);
// A switch button's caption: "TPS = Normal", "Ebrake Cut = Off".
std::string SwitchCaption(int index, bool on);
// The nine settings as a list of values, as qtrv-sim takes them: "100,100,100,100,0,33,0,0,0".
std::string SettingsList(const TuningParameters& params);
