#include "riding_checks.h"

#include "tune_settings.h"

namespace {

constexpr int kTps = 6;
constexpr int kEbrakeCut = 7;

// A setting's caption, its word before and its word after the save.
constexpr std::string_view kOneChange = "%1 %2 \xE2\x86\x92 %3: check it before riding.";
// Both switches: their captions.
constexpr std::string_view kTwoChanges = "Check the new %1 and %2 before riding.";

} // namespace

bool NeedsRidingCheck(int index, bool from, bool to) {
    if (from == to) {
        return false;
    }
    // The e-brake cut switched off (its flag set) takes the brake's cut away; on again is safe.
    return index == kTps || (index == kEbrakeCut && to);
}

std::vector<RidingCheck> RidingChecks(const TuningParameters& held, const TuningParameters& sent) {
    std::vector<RidingCheck> checks;
    for (const int index : {kTps, kEbrakeCut}) {
        const auto flag = kSettings[static_cast<std::size_t>(index)].flag;
        if (NeedsRidingCheck(index, held.*flag, sent.*flag)) {
            checks.push_back({index, held.*flag, sent.*flag});
        }
    }
    return checks;
}

std::string RidingCheckSentence(const std::vector<RidingCheck>& checks) {
    const auto caption = [](int index) {
        return std::string(kSettings[static_cast<std::size_t>(index)].caption);
    };
    if (checks.size() == 1) {
        const RidingCheck& check = checks.front();
        return FillPlaces(kOneChange, {caption(check.index), SwitchWord(check.index, check.from),
                                       SwitchWord(check.index, check.to)});
    }
    if (checks.size() == 2) {
        return FillPlaces(kTwoChanges, {caption(checks[0].index), caption(checks[1].index)});
    }
    return {};
}

std::string RidingCheckSentence(const TuningParameters& held, const TuningParameters& sent) {
    return RidingCheckSentence(RidingChecks(held, sent));
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& places) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && place < places.size()) {
            filled += places[place];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
