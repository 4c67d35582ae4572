#include "save_changes.h"

#include "box_texts.h"
#include "controller_messages.h"
#include "mod_strings.h"
#include "numbers.h"

std::vector<SaveChange> SaveChanges(std::string_view report) {
    TuningParameters params;
    if (!ParseParameterReport(report, params)) {
        return {};
    }
    const auto fields = modStrings::SplitEscaped(report, ",", "\\", true);
    const BoxTexts texts = SaveBoxTexts(params);
    std::vector<SaveChange> changes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& field = fields[1 + i];
        const auto sent = ReadNumber(texts[i]);
        if (const auto value = ReadNumber(field); value && sent && RoundWhole(*value) != *sent) {
            changes.push_back({static_cast<int>(i), field, FormatPattern(*sent, 1)});
        }
    }
    for (std::size_t i = 6; i < 9; ++i) {
        const std::string& field = fields[1 + i];
        // The words True and False are taken as they are; a number is a switch only as 0 or 1.
        if (const auto value = ReadNumber(field); value && *value != 0 && *value != 1) {
            changes.push_back({static_cast<int>(i), field, "1"});
        }
    }
    return changes;
}
