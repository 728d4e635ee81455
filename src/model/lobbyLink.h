// The "pikora://" links that open the app on one of its screens.
#pragma once

#include "model/deepLinkAnswers.h"

namespace pikora {

struct LobbyLink {
    enum class Target { Contest, PrizeWheelOnboarding, PrizeWheel, Spin, UserAddress, SharePrize, Leaderboard };

    Target target = Target::Contest;
    /// Only a contest link has these two.
    std::string contestId;
    DeepLinkAnswers answers;

    bool operator==(const LobbyLink&) const = default;
};

/// Nothing for a link that leads nowhere.
std::optional<LobbyLink> parseLobbyLink(std::string_view link);

} // namespace pikora
