#pragma once

#include "controller_messages.h"

#include <string>
#include <vector>

// Switch changes a rider must check before riding, because they are easy to make by accident
// and noticed too late: the throttle's direction (TPS, either way) and the e-brake cut turned
// off. A save that makes one goes out as any other; these rules only say so.

// One such change of the switch at `index` (in the record's order: 6 TPS, 7 Ebrake Cut).
struct RidingCheck {
    int index;
    bool from;
    bool to;
    bool operator==(const RidingCheck&) const = default;
};

// Whether switch `index` changing from `from` to `to` is to be checked before riding.
bool NeedsRidingCheck(int index, bool from, bool to);
// The changes of that kind from `held` (what the controller holds) to `sent`, in record order.
std::vector<RidingCheck> RidingChecks(const TuningParameters& held, const TuningParameters& sent);
// The sentence that says so, empty when there is none: "TPS Normal → Reverse: check it before
// riding." for one change, "Check the new TPS and Ebrake Cut before riding." for two, in the
// language in use. It is said after "Save was successful!" within the window's two status lines.
std::string RidingCheckSentence(const std::vector<RidingCheck>& checks);
std::string RidingCheckSentence(const TuningParameters& held, const TuningParameters& sent);
