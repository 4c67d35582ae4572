#pragma once

#include "controller_messages.h"
#include "save_limits.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How a percentage box shows a settings value: the nearest whole number with at least three
// digits, as the window fills its boxes from a report ("005", "120").
std::string BoxText(double value);

// The box texts Save sends for `params` when nobody edits the boxes: each value as its box shows
// it, held to its range as Save holds it. Programs without the window build their save command
// from these, so it is the very command the window's Save would send.
BoxTexts SaveBoxTexts(const TuningParameters& params);

// What Default puts into the boxes: the default tune's values as plain whole numbers ("100",
// "0", "33").
BoxTexts DefaultBoxTexts();

// A step of a percentage box by its - or + button: the next whole number below (`step` < 0) or
// above (`step` > 0) the text's value, held to `range`, as a box shows it ("096"). Empty when the
// text is no number, which a step leaves as it is.
std::optional<std::string> StepBoxText(std::string_view text, PercentRange range, int step);
