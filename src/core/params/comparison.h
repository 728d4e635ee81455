// The parameters of the overlays that compare picks in a contest.
#pragma once

namespace pikora {

/// The user is compared with friends, or with the game's experts.
enum class Comparison { Friends, Talent };

struct ComparisonParams {
    Comparison type = Comparison::Friends;
};

} // namespace pikora
