#pragma once

#include "controller_messages.h"
#include "save_fields.h"

#include <string>

// The settings that would change if Save were pressed now, in words, one line a setting in the
// settings' order, in the language in use: "Acceleration %: 100 → 150", "TPS: Normal → Reverse".
// A box that holds no number reads as what was typed: "Turning %: 130 → "fast" (not a number)".
// `held`: the fields the controller holds; `now`: those Save would send; `typed`: the six box
// texts. The question before unsent changes are dropped, and undo, say it so in the window and
// the page.
std::string DescribeUnsent(const SaveFields& held, const SaveFields& now, const BoxTexts& typed);
