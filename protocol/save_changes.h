#pragma once

#include <string>
#include <string_view>
#include <vector>

// A setting that a save built from a report would send as another value than the report holds.
struct SaveChange {
    int index;            // in the record's order: the six percentages, then the three switches
    std::string reported; // the report's field as it came ("99999", "2")
    std::string sent;     // what the save carries instead: the whole number, or "1" / "0"
};

// The settings of `report` (the text of a whole report) that a save made from it without edits,
// as SaveBoxTexts makes one, would change: a percentage outside Save's range, a switch that
// reads as neither 0 nor 1. A fraction rounded to the nearest whole number is no change, as the
// window shows it rounded. Empty too when `report` does not read as a report.
std::vector<SaveChange> SaveChanges(std::string_view report);
