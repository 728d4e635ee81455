/*
 * Puts the leagues and games of the score feed in the ticker's order and steps through them. A
 * TickerPlace holds indices into both lists, so it loses its meaning once either is sorted again
 * or replaced.
 */
#include "model/ticker.h"

#include "base/lists.h"
#include "model/calendar.h"
#include "model/format.h"

#include <array>
#include <tuple>

namespace pikora {

std::vector<std::string> sortLeagues(std::span<const SportEvent> games) {
    static constexpr auto favourites = std::to_array<std::string_view>({"NFL", "NBA", "MLB", "NCAAF", "NHL"});
    std::vector<std::string> leagues;
    for (const SportEvent& game : games) {
        if (!holds(leagues, game.league))
            leagues.push_back(game.league);
    }
    // The key is the league's position among the favourites. Leagues not found there share the end
    // position, and the stable sort keeps them in feed order: MLS, NBA, NFL becomes NFL, NBA, MLS.
    std::ranges::stable_sort(leagues, {},
                             [](std::string_view league) { return std::ranges::find(favourites, league); });
    return leagues;
}

void sortTickerGames(std::vector<SportEvent>& games, std::int64_t now) {
    const int today = localDateOfSeconds(now).day;
    std::ranges::stable_sort(games, {}, [today](const SportEvent& game) {
        const CalendarDate start = localDateOfSeconds(game.startTime);
        // False sorts before true, so today's games lead, and active ones lead among them. Games
        // of other days share one key and keep their order.
        return start.day == today ? std::tuple(false, !game.isActive(), start.hour, start.minute)
                                  : std::tuple(true, false, 0, 0);
    });
}

std::optional<TickerPlace> nextTickerGame(std::span<const SportEvent> games, std::span<const std::string> leagues,
                                          TickerPlace from) {
    // One pass more than there are leagues, since the first may start behind its league's only game.
    for (std::size_t pass = 0; pass <= leagues.size() && from.league < leagues.size(); ++pass) {
        for (; from.game < games.size(); ++from.game) {
            if (games[from.game].league == leagues[from.league])
                return from;
        }
        // The search goes on at game 0 of the next league. With a single league whose only game is
        // 0 and a start at game 1, the first pass finds nothing and the second finds game 0.
        from = {.league = (from.league + 1) % leagues.size()};
    }
    return std::nullopt;
}

std::string tickerStatus(const SportEvent& game, std::int64_t now) {
    return game.startTime > now ? clockText(localDateOfSeconds(game.startTime), Midnight::Zero)
                                : determineGameStatus(game);
}

} // namespace pikora
