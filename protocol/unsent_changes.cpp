#include "unsent_changes.h"

#include "messages.h"

#include "numbers.h"
#include "say.h"
#include "tune_settings.h"

namespace {

//: What a setting's box held where it held no number.
//: What was typed in a box that holds no number: %1 the box's text.
constexpr words::Text kTypedNotANumber = QTRV_TEXT("Editing", "\"%1\" (not a number)");
//: One unsent change: %1 the setting's caption, %2 what QTRV holds, %3 what Save would send
//: ("Acceleration %: 100 → 150").
constexpr words::Text kChange = QTRV_TEXT("Editing", "%1: %2 → %3");

// A field as the user reads it: a percentage's whole number, a switch's word.
std::string inWords(int setting, const std::optional<std::string>& field) {
    if (setting >= kPercentCount) {
        return SaySwitchWord(setting, field == SaveSwitchField(true));
    }
    const auto value = field ? ReadNumber(*field) : std::nullopt;
    return value ? FormatPattern(*value, 1) : words::Say(texts::kNotANumber);
}

} // namespace

std::string DescribeUnsent(const SaveFields& held, const SaveFields& now, const BoxTexts& typed) {
    std::string lines;
    for (int i = 0; i < kSettingsCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (now[at] == held[at]) {
            continue;
        }
        const std::string is = i < kPercentCount && !now[at]
                                   ? words::Say(kTypedNotANumber, {typed[at]})
                                   : inWords(i, now[at]);
        lines += (lines.empty() ? "" : "\n") +
                 words::Say(kChange, {SayCaption(i), inWords(i, held[at]), is});
    }
    return lines;
}
