// The order in which the lobby's ticker goes through the score feed. Times are epoch seconds.
#pragma once

#include "model/sportEvent.h"

#include <span>

namespace pikora {

/// The leagues of these games, the most followed first.
std::vector<std::string> sortLeagues(std::span<const SportEvent> games);

/// Today's games first: those under way, then the others, each by the time of its start.
void sortTickerGames(std::vector<SportEvent>& games, std::int64_t now);

/// Indices from 0, into the ticker's leagues and into the feed.
struct TickerPlace {
    std::size_t league = 0;
    std::size_t game = 0;

    bool operator==(const TickerPlace&) const = default;
};

/// The first game to show at or after `from`, going round the leagues. Nothing when none of them has a game.
std::optional<TickerPlace> nextTickerGame(std::span<const SportEvent> games, std::span<const std::string> leagues,
                                          TickerPlace from);

/// The start time of a game that is still to come, else how far it has got.
std::string tickerStatus(const SportEvent& game, std::int64_t now);

} // namespace pikora
