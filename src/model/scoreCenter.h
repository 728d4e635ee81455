// Which games of the score feed stand under each date tab of the score center, and how their odds read.
#pragma once

#include "model/sportEvent.h"

#include <span>

namespace pikora {

enum class DateTab { Previous, Current, Next };

/// The texts of the three date tabs, and the seconds that lie between two of them.
struct TabNames {
    std::string prevTab;
    std::string currentTab;
    std::string nextTab;
    std::int64_t timeFrame = 0;

    /// `now` is in epoch seconds, as all times here are.
    static TabNames orientedByWeek(std::int64_t now);
    static TabNames orientedByDay(std::int64_t now);
    /// Football is played by the week, every other sport by the day.
    static TabNames forLeague(std::string_view league, std::int64_t now);
};

/// The league's games under that tab, in the feed's order.
std::vector<SportEvent> gamesUnderTab(std::span<const SportEvent> games, std::string_view league, DateTab tab,
                                      std::int64_t now);

/// Odds are shown only for a game that is neither under way nor over.
bool hasOddsBand(const SportEvent& game);
/// "HAR -3.5", "HAR +3", "PICK 'EM" or "N/A".
std::string spreadText(const SportEvent& game);
/// "47.5" or "N/A".
std::string totalText(const SportEvent& game);

} // namespace pikora
