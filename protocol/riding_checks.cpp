#include "riding_checks.h"

#include "say.h"
#include "tune_settings.h"

namespace {

constexpr int kTps = 6;
constexpr int kEbrakeCut = 7;

//: Said after "Save was successful!": %1 a switch's caption, %2 its word before the save, %3 its
//: word after it ("TPS Normal → Reverse: check it before riding.").
constexpr words::Text kOneChange = QTRV_TEXT("Editing", "%1 %2 → %3: check it before riding.");
//: Said after "Save was successful!": %1 and %2 the captions of the two switches changed.
constexpr words::Text kTwoChanges = QTRV_TEXT("Editing", "Check the new %1 and %2 before riding.");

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
    if (checks.size() == 1) {
        const RidingCheck& check = checks.front();
        return words::Say(kOneChange,
                          {SayCaption(check.index), SaySwitchWord(check.index, check.from),
                           SaySwitchWord(check.index, check.to)});
    }
    if (checks.size() == 2) {
        return words::Say(kTwoChanges, {SayCaption(checks[0].index), SayCaption(checks[1].index)});
    }
    return {};
}

std::string RidingCheckSentence(const TuningParameters& held, const TuningParameters& sent) {
    return RidingCheckSentence(RidingChecks(held, sent));
}
