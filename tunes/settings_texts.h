#pragma once

// Why a settings file or an assignment is refused, as a user reads it: each reason written once,
// whole, for words::Say. The reasons are said after the file's name ("street.json: unknown key
// "acceleraton"."), so they begin in lower case and have no full stop. Keys and values are
// quoted places, as the file holds them.
#include "say.h"

namespace tunes::texts {

// %1 the largest size in KiB.
inline constexpr words::Text kTooLarge = QTRV_TEXT("Files", "too large (over %1 KiB)");
//: %1 the line, %2 the column (in characters), %3 the JSON parser's own reason, in English.
inline constexpr words::Text kNotJson =
    QTRV_TEXT("Files", "not valid JSON at line %1, column %2: %3");
inline constexpr words::Text kNotAnObject =
    QTRV_TEXT("Files", "a settings file holds one JSON object { ... }");
// %1 the quoted key.
inline constexpr words::Text kKeyTwice = QTRV_TEXT("Files", "the key %1 is given twice");
inline constexpr words::Text kUnknownKey = QTRV_TEXT("Files", "unknown key %1");
inline constexpr words::Text kNotFinite = QTRV_TEXT("Files", "%1 is not a finite number");
//: %1 the quoted key, %2 the number given, %3 and %4 the lowest and highest it may be.
inline constexpr words::Text kOutOfRange = QTRV_TEXT("Files", "%1 is %2, outside %3 to %4");
inline constexpr words::Text kMustBeNumber = QTRV_TEXT("Files", "%1 must be a number");
//: %1 the quoted key; true and false are the file's own words.
inline constexpr words::Text kMustBeSwitch = QTRV_TEXT("Files", "%1 must be true or false");
//: An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given.
inline constexpr words::Text kMustBeNumberNot = QTRV_TEXT("Files", "%1 must be a number, not %2");
//: An assignment KEY=VALUE: %1 the quoted key, %2 the quoted value given; true and false are
//: the words an assignment takes.
inline constexpr words::Text kMustBeSwitchNot =
    QTRV_TEXT("Files", "%1 must be true or false, not %2");
//: %1 the quoted key "format", %2 the only format read, quoted.
inline constexpr words::Text kWrongFormat = QTRV_TEXT("Files", "%1 must be %2");
//: %1 the quoted key "version", %2 the only version read.
inline constexpr words::Text kWrongVersion =
    QTRV_TEXT("Files", "%1 must be %2 (other versions are not known)");

} // namespace tunes::texts
