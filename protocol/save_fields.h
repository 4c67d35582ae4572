#pragma once

#include "controller_messages.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The nine fields a save command carries after its "S", in the record's order: six five-digit
// whole numbers and three switches. A field is empty where its box holds no number that fits.
using SaveFields = std::array<std::optional<std::string>, 9>;

// The save command: "S", the six box values as five-digit whole numbers, the three switches as
// 00001 or 00000, an empty last field, then a carriage return. Empty when a box text is not a
// number or rounds outside 0 to 99999, so a malformed command can never be built.
std::optional<std::string> SaveCommand(const BoxTexts& boxTexts, const TuningParameters& params);

// The fields for exactly these box texts (SaveNumberField) and the switches of `switches`.
SaveFields SaveFieldsFor(const BoxTexts& texts, const TuningParameters& switches);
// What Save sends for the texts a user typed: each first held to its box's range, as Save
// writes the limit back into the box.
SaveFields LimitedSaveFields(const BoxTexts& typed, const TuningParameters& switches);
// What Save sends when the boxes show `settings` as a report or a loaded tune fills them.
SaveFields SaveFieldsOf(const TuningParameters& settings);
// One box's field in LimitedSaveFields.
std::optional<std::string> LimitedSaveField(std::string_view typed, int box);

// A save as it goes out: the command and the settings the controller takes from it.
struct Save {
    std::string command;
    TuningParameters settings;
};
// The save for `fields`; empty when a field is empty, so a malformed command is never built.
std::optional<Save> MakeSave(const SaveFields& fields);
