/*
 * Turns a link into a screen of the app, with a contest id and answers where the screen is a
 * contest. The text is cut at the slashes, and its first piece picks the route.
 */
#include "model/lobbyLink.h"

#include "base/lists.h"
#include "base/text.h"

#include <array>

namespace pikora {
namespace {

using Target = LobbyLink::Target;

struct Route {
    std::string_view name;
    Target target;
};

constexpr auto routes = std::to_array<Route>({
    {"contest", Target::Contest},
    {"prizeWheelOnboarding", Target::PrizeWheelOnboarding},
    {"prizeWheel", Target::PrizeWheel},
    {"spin", Target::Spin},
    {"userAddress", Target::UserAddress},
    {"shareCashPrize", Target::SharePrize},
    {"sharePhysicalPrize", Target::SharePrize},
    {"leaderboard", Target::Leaderboard},
});

} // namespace

std::optional<LobbyLink> parseLobbyLink(std::string_view link) {
    const std::vector<std::string> pieces = split(replaced(link, "pikora://", ""), '/');
    const Route* route = findIf(routes, [&](const Route& known) { return known.name == firstOrEmpty(pieces); });
    if (!route)
        return std::nullopt;
    if (route->target != Target::Contest)
        return LobbyLink{.target = route->target};
    // A contest link without an id leads nowhere; one without answers is still accepted.
    const std::string& contestId = elementOrEmpty(pieces, 1);
    if (contestId.empty())
        return std::nullopt;
    return LobbyLink{.contestId = contestId, .answers = parseDeepLinkAnswers(elementOrEmpty(pieces, 2))};
}

} // namespace pikora
