// What a contest tile says: its prizes, its entry count and its countdown. Amounts are dollars.
#pragma once

#include "model/contest.h"

namespace pikora {

/// A figure that is absent is not shown.
struct TileFigures {
    enum class Entries { Hidden, AtRight, UnderPrize };

    std::optional<double> prize;
    /// The prize is no jackpot but the guaranteed one, and is drawn in silver.
    bool rankedOnly = false;
    std::optional<double> guaranteed;
    Entries entries = Entries::AtRight;

    bool operator==(const TileFigures&) const = default;
};

/// The prize that a tile leads with. No contest is shown with nothing to win.
double headlinePrize(const Contest& contest);

TileFigures lobbyFigures(const Contest& contest, bool showEntered);
TileFigures myEntriesFigures(const Contest& contest);
TileFigures moreGamesFigures(const Contest& contest);

/// The glyphs of a prize, from left to right and without its cents: "$1,234,567".
std::string prizeGlyphs(double prize);

/// How a start that is more than a week away reads: "SEP 5", or "SUN" like a nearer one.
enum class FarDate { MonthAndDay, Weekday };

/// "1:01" or "2:14:09" on the last day, else the day of the start. Both times are epoch milliseconds.
std::string countdownText(std::int64_t startTime, std::int64_t now, FarDate farDate = FarDate::MonthAndDay);

} // namespace pikora
