// How the prize check explains a contest's scoring.
#pragma once

#include "model/contest.h"

namespace pikora {

enum class PrizeLayout { Classic, Hybrid, FreeForm, Race };

struct ScoringRules {
    PrizeLayout layout = PrizeLayout::Classic;
    /// "14 Points Possible".
    std::string pointsLine;
    /// The hybrid layout's headers: over the one-point questions, empty when there are none, and over the rest.
    std::string onePointHeader;
    std::string twoPartHeader;

    bool operator==(const ScoringRules&) const = default;
};

ScoringRules scoringRules(const Contest& contest);

} // namespace pikora
