/*
 * Works out the figures on a contest's tile for each list that shows it. The lobby and My Entries
 * start from the same plain figures and then remove or move some, while the more-games list
 * computes its own. The countdown depends on nothing but the two times and the chosen style.
 */
#include "model/tileFigures.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/calendar.h"
#include "model/format.h"

#include <chrono>
#include <cmath>

namespace pikora {
namespace {

constexpr double prizeInPlaceOfNone = 1000;

TileFigures plainFigures(const Contest& contest) {
    const ContestPrize amounts = contestPrize(contest);
    TileFigures figures{.rankedOnly = amounts.rankedOnly, .guaranteed = amounts.guaranteed};
    // Free-bet contests and giveaways leave the prize absent, so they do not get the substitute
    // that headlinePrize gives for 0.
    if (!contest.freeBetContest && contest.label != ContestLabel::Giveaway)
        figures.prize = headlinePrize(contest);
    if (contest.freeBetContest)
        figures.entries = TileFigures::Entries::Hidden;
    return figures;
}

} // namespace

double headlinePrize(const Contest& contest) {
    const double prize = contestPrize(contest).prize;
    return prize == 0 ? prizeInPlaceOfNone : prize;
}

TileFigures lobbyFigures(const Contest& contest, bool showEntered) {
    TileFigures figures = plainFigures(contest);
    if (contest.customJackpot)
        figures.prize.reset();
    // The emptiness test guards topPayout(). A free-bet contest without criteria payouts therefore
    // keeps its guaranteed figure here, though it loses it in My Entries.
    if (!contest.criteriaPayouts.empty() && (contest.topPayout().progressive || contest.freeBetContest))
        figures.guaranteed.reset();
    if (!showEntered && !contest.freeBetContest && contest.label == ContestLabel::HiddenVoice)
        figures.entries = TileFigures::Entries::UnderPrize;
    return figures;
}

TileFigures myEntriesFigures(const Contest& contest) {
    TileFigures figures = plainFigures(contest);
    if (contest.freeBetContest || contest.label == ContestLabel::HiddenVoice)
        figures.guaranteed.reset();
    return figures;
}

TileFigures moreGamesFigures(const Contest& contest) {
    if (contest.freeBetContest)
        return {.entries = TileFigures::Entries::Hidden};
    // Without criteria payouts, the first ranked payout serves as both prize and guaranteed
    // figure. An amount of 0 is kept as it is here.
    const bool rankedOnly = contest.criteriaPayouts.empty();
    const double guaranteed = dollars(firstOrEmpty(contest.rankedPayouts.payout).payoutAmount);
    return {.prize = rankedOnly ? guaranteed : dollars(contest.topPayout().payoutAmount),
            .rankedOnly = rankedOnly,
            .guaranteed = guaranteed};
}

std::string prizeGlyphs(double prize) {
    // Cents are cut off, not rounded: 1234.99 reads "$1,234". A negative prize reads "$0".
    return "$" + comma_value(std::floor(std::max(prize, 0.0)));
}

std::string countdownText(std::int64_t startTime, std::int64_t now, FarDate farDate) {
    const std::chrono::milliseconds left(startTime - now);
    // A start exactly 24 hours away, or one already reached, gets no clock and falls through to
    // the day.
    if (left.count() > 0 && left < std::chrono::days(1)) {
        const std::chrono::hh_mm_ss clock(left);
        // Fractions of a second are dropped: 61,900 ms left reads "1:01", and 8,049,000 ms reads
        // "2:14:09".
        const std::string seconds = zeroPadded(clock.seconds().count(), 2);
        if (clock.hours().count() == 0)
            return concat(clock.minutes().count(), ':', seconds);
        return concat(clock.hours().count(), ':', zeroPadded(clock.minutes().count(), 2), ':', seconds);
    }
    const CalendarDate start = localDateOfMs(startTime);
    // Exactly one week still reads as a weekday, and so does a start in the past, since its
    // negative remainder is not above a week.
    if (farDate == FarDate::MonthAndDay && left > std::chrono::weeks(1))
        return monthAndDayText(start);
    return upperCase(weekdayAbbreviation(start));
}

} // namespace pikora
