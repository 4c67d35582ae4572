#include "unsent_changes.h"

#include "numbers.h"
#include "tune_settings.h"

namespace {

// A field as the user reads it: a percentage's whole number, a switch's word.
std::string inWords(int setting, const std::optional<std::string>& field) {
    if (setting >= kPercentCount) {
        return SwitchWord(setting, field == SaveSwitchField(true));
    }
    const auto value = field ? ReadNumber(*field) : std::nullopt;
    return value ? FormatPattern(*value, 1) : std::string("not a number");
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
                                   ? "\"" + typed[at] + "\" (not a number)"
                                   : inWords(i, now[at]);
        lines += (lines.empty() ? "" : "\n") + std::string(kSettings[at].caption) + ": " +
                 inWords(i, held[at]) + " \u2192 " + is;
    }
    return lines;
}
