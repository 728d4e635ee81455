/*
 * Sorts the score feed's games under three date tabs and writes their odds as short texts.
 * playsWeekly() decides both the tab names and the way games are matched: weekly leagues use a
 * window of a week on either side of now, the others a single calendar day. The caller passes the
 * current time in, so the tab names and the list agree when both are given the same value.
 */
#include "model/scoreCenter.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/calendar.h"

namespace pikora {
namespace {

constexpr std::int64_t secondsInDay = 86'400;
constexpr std::int64_t secondsInWeek = 7 * secondsInDay;
constexpr const char* noLine = "N/A";

bool playsWeekly(std::string_view league) {
    return league == "NFL" || league == "NCAAF";
}

std::string todayLabel(std::int64_t now) {
    const CalendarDate today = localDateOfSeconds(now);
    return concat("TODAY - ", upperCase(monthAbbreviation(today)), ' ', zeroPadded(today.day, 2));
}

// Compares calendar dates in local time, not a distance in hours: 23:00 and 01:00 the next morning
// are two hours apart but on different days.
bool onSameDay(std::int64_t one, std::int64_t other) {
    const CalendarDate first = localDateOfSeconds(one);
    const CalendarDate second = localDateOfSeconds(other);
    return first.day == second.day && first.month == second.month;
}

std::optional<DateTab> tabInWeekView(std::int64_t start, std::int64_t now) {
    // Both ends are exclusive, so a game exactly seven days away stands under no tab.
    if (start <= now - secondsInWeek || start >= now + secondsInWeek || start == now)
        return std::nullopt;
    // This has to come before the comparison with now, or a game played this morning would move to
    // the previous tab.
    if (onSameDay(start, now))
        return DateTab::Current;
    return start < now ? DateTab::Previous : DateTab::Next;
}

std::int64_t selectedDate(DateTab tab, std::int64_t timeFrame, std::int64_t now) {
    if (tab == DateTab::Current)
        return now;
    return tab == DateTab::Previous ? now - timeFrame : now + timeFrame;
}

const SportEventOdds* firstOdds(const SportEvent& game, OddsType type) {
    return findIf(game.odds, [type](const SportEventOdds& odds) { return odds.type == type; });
}

} // namespace

TabNames TabNames::orientedByWeek(std::int64_t now) {
    return {"LAST WEEK", todayLabel(now), "NEXT WEEK", secondsInWeek};
}

TabNames TabNames::orientedByDay(std::int64_t now) {
    return {"YESTERDAY", todayLabel(now), "TOMORROW", secondsInDay};
}

TabNames TabNames::forLeague(std::string_view league, std::int64_t now) {
    return playsWeekly(league) ? orientedByWeek(now) : orientedByDay(now);
}

std::vector<SportEvent> gamesUnderTab(std::span<const SportEvent> games, std::string_view league, DateTab tab,
                                      std::int64_t now) {
    // For a daily league this is now moved by 86,400 seconds or not at all; the weekly branch
    // below does not use it.
    const std::int64_t date = selectedDate(tab, TabNames::forLeague(league, now).timeFrame, now);
    const auto isListed = [&](const SportEvent& game) {
        if (game.league != league)
            return false;
        // A game outside the window has no tab, and an absent value equals none of the three, so
        // it is left out.
        return playsWeekly(league) ? tabInWeekView(game.startTime, now) == tab : onSameDay(game.startTime, date);
    };
    std::vector<SportEvent> listed;
    std::ranges::copy_if(games, std::back_inserter(listed), isListed);
    return listed;
}

bool hasOddsBand(const SportEvent& game) {
    return !game.odds.empty() && !game.isActive() && game.status != "COMPLETE" && game.status != "DELAYED";
}

std::string spreadText(const SportEvent& game) {
    const SportEventOdds* spread = firstOdds(game, OddsType::Spread);
    const auto line = spread ? parseNumber(spread->subType) : std::nullopt;
    // Covers a missing spread, a text that is not a number, and a home team without an
    // abbreviation to print.
    if (!line || game.homeTeam.abbr.empty())
        return noLine;
    if (*line == 0)
        return "PICK 'EM";
    // A positive line needs its plus sign written out, while a negative one brings its own minus:
    // 3 gives "HAR +3" and -3.5 gives "HAR -3.5".
    return concat(upperCase(game.homeTeam.abbr), *line > 0 ? " +" : " ", *line);
}

std::string totalText(const SportEvent& game) {
    const SportEventOdds* total = firstOdds(game, OddsType::Total);
    return total ? replaced(total->subType, "+", "") : noLine;
}

} // namespace pikora
