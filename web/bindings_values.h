#pragma once

// Values the bindings hand between JavaScript and the shared C++ code.
#include "controller_messages.h"

#include <emscripten/val.h>

// Settings travel as objects under the settings files' keys:
// {acceleration, deceleration, turning, max_output, min_output, lfb_threshold, tps_reverse,
//  ebrake_cut_off, calibrate_g}.
emscripten::val settingsObject(const TuningParameters& settings);
TuningParameters settingsFrom(const emscripten::val& object);
