/*
 * Checks the short texts made from numbers, game states and dates, and the paths of pictures. Most
 * tests run a table of inputs against exact strings, so the rows at a limit, such as 999 and 1000,
 * carry the rules. The texts for game states depend on the sport as well as on period and clock,
 * with the contest as a second source for a missing league.
 */
#include "model/format.h"

#include "model/calendar.h"
#include "model/cdnPath.h"
#include "model/contest.h"
#include "model/sportEvent.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

// Pairs an input with its expected text, so one loop shape serves different input types.
template <class Input>
using Cases = std::vector<std::pair<Input, std::string>>;

TEST(Format, GroupsThousandsAndShowsCentsOnlyWhenThereAreAny) {
    // A negative sign is not counted as a digit, so -250 gets no comma. Whether cents are shown is
    // settled before rounding: 999.999 has a fraction and therefore ends in .00.
    for (const auto& [value, text] : Cases<double>{{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {1234567, "1,234,567"},
                                                   {1234.5, "1,234.50"},
                                                   {-250, "-250"},
                                                   {-2500, "-2,500"},
                                                   {0.5, "0.50"},
                                                   {999.999, "1,000.00"}})
        EXPECT_EQ(comma_value(value), text);
    // The argument is in cents.
    EXPECT_EQ(dollarText(123456), "$1,234.56");
}

TEST(Format, RoundsEntryCountsUp) {
    // The thousands are cut and then raised by one, so 999 gives 1k and 1,000 gives 2k. At 999,000
    // that would reach 1000k, which is written 1m. Millions show tenths that are cut: 1,294,567
    // gives 1.2m.
    for (const auto& [count, text] :
         Cases<int>{{0, "1k"}, {999, "1k"}, {1000, "2k"}, {998'999, "999k"}, {999'000, "1m"}, {1'294'567, "1.2m"}})
        EXPECT_EQ(entry_value(count), text);
}

TEST(Format, NamesPlaces) {
    // 11, 13 and 112 take th despite their last digit, while 21 and 122 follow it.
    for (const auto& [place, text] : Cases<int>{{0, "0th"},
                                                {1, "1st"},
                                                {3, "3rd"},
                                                {11, "11th"},
                                                {13, "13th"},
                                                {21, "21st"},
                                                {112, "112th"},
                                                {122, "122nd"}})
        EXPECT_EQ(ordinalText(place), text);
    EXPECT_EQ(numberToPlace(std::nullopt), "st");
}

// Builds a running game. Leaving out the minutes or seconds means that the clock is unknown, which
// differs from a clock at 0:00.
GameProgress playing(std::string league, std::string sport, int period, std::optional<int> minutes = {},
                     std::optional<int> seconds = {}) {
    return {.status = "ACTIVE",
            .league = std::move(league),
            .sport = std::move(sport),
            .period = period,
            .gameClockMinutes = minutes,
            .gameClockSeconds = seconds};
}

TEST(Format, TellsHowFarAGameHasCome) {
    // A postponed event overrides an active status. Without both clock fields only the period is
    // shown, and period 0 reads as the first. At 0:00 football's second period is halftime,
    // whereas hockey's ends like any other. Past period 4 overtime is numbered from there, so
    // basketball's 7 is 3OT, but baseball simply counts on to 7th.
    for (const auto& [game, text] : Cases<GameProgress>{{{.status = "PRE_GAME"}, "PRE-GAME"},
                                                        {{.status = "COMPLETE", .period = 4}, "FINAL"},
                                                        {{.status = "ACTIVE", .sportEventStatus = "POSTPONED"}, "PPD"},
                                                        {{.status = "ACTIVE"}, "1st"},
                                                        {playing("NFL", "FOOTBALL", 0), "1st"},
                                                        {playing("NFL", "FOOTBALL", 3, 7), "3rd"},
                                                        {playing("NFL", "FOOTBALL", 2, 12, 9), "12:09 2nd"},
                                                        {playing("NFL", "FOOTBALL", 2, 0, 0), "Halftime"},
                                                        {playing("OTHER", "HOCKEY", 2, 0, 0), "End 2nd"},
                                                        {playing("NFL", "FOOTBALL", 4, 0, 0), "End 4th"},
                                                        {playing("NFL", "FOOTBALL", 5, 0, 0), "OT"},
                                                        {playing("NFL", "FOOTBALL", 5, 0, 42), "0:42 OT"},
                                                        {playing("NBA", "BASKETBALL", 7), "3OT"},
                                                        {playing("MLB", "BASEBALL", 7), "7th"}})
        EXPECT_EQ(determineGameStatus(game), text);
}

TEST(Format, AGameWithoutALeagueTakesItsContests) {
    // The contest's league is a fallback: it turns period 7 into an inning for a game without a
    // league, but does not override a game that has its own.
    Contest baseball;
    baseball.league = "MLB";
    EXPECT_EQ(determineGameStatus(playing("", "", 7), &baseball), "7th");
    EXPECT_EQ(determineGameStatus(playing("NBA", "BASKETBALL", 7), &baseball), "3OT");
}

TEST(Calendar, CarriesFieldsOverAndWritesATwelveHourClock) {
    // Month 15 of 2023 is March 2024, and day 0 is the day before its first, February 29 in that
    // leap year. The seconds are turned back into a date instead of being compared with a fixed
    // number.
    const auto seconds = epochSecondsOf({.year = 2023, .month = 15, .day = 0, .hour = 19, .minute = 5});
    ASSERT_TRUE(seconds);
    const CalendarDate leapDay = localDateOfMs(*seconds * 1000);
    EXPECT_EQ(leapDay.year, 2024);
    EXPECT_EQ(monthAndDayText(leapDay), "FEB 29");
    EXPECT_EQ(weekdayAndClockText(leapDay), "Thu 7:05 pm");

    EXPECT_EQ(clockText({.hour = 12, .minute = 5}), "12:05 pm");
    // Hour 0 is written as 12 unless Midnight::Zero asks for 0; noon is 12 pm.
    EXPECT_EQ(clockText({.hour = 0, .minute = 30}), "12:30 am");
    EXPECT_EQ(clockText({.hour = 0, .minute = 30}, Midnight::Zero), "0:30 am");
}

TEST(CdnPath, DependsOnKindLeagueAndSize) {
    using enum PictureSize;
    const Entity home{.athleteId = "7", .type = EntityType::Team, .homeTeam = true};
    // The slash in the id has to come out as %2F, or it would add a folder to the path.
    const auto other = [](EntityType type) { return Entity{.athleteId = "a/b", .type = type}; };

    EXPECT_EQ(cdnPath(home, Selection, "NFL"), "images/nfl/team/7-100x100.png");
    EXPECT_EQ(cdnPath(home, Full, "NFL"), "images/nfl/team/7.png");
    // College football teams have a picture for each side, R for the home team and L otherwise.
    // The thumbnail uses L even for the home team.
    EXPECT_EQ(cdnPath(home, Selection, "NCAAF"), "images/ncaaf/team/7-R.png");
    EXPECT_EQ(cdnPath(home, Thumbnail, "NCAAF"), "images/ncaaf/team/7-L-100x100.png");
    EXPECT_EQ(cdnPath(other(EntityType::Team), Full, "NCAAF"), "images/ncaaf/team/a%2Fb-L.png");
    // Athletes get the sized file even when the full size is asked for.
    EXPECT_EQ(cdnPath(other(EntityType::Athlete), Full, "NBA"), "images/nba/athlete/a%2Fb-100x100.png");
    EXPECT_EQ(cdnPath(other(EntityType::Racecar), Full, "NASCAR"), "images/nascar/a%2Fb_number.png");
    EXPECT_EQ(cdnPath(other(EntityType::RacecarDriver), Full, "NASCAR"), "images/nascar/a%2Fb.png");
}

} // namespace
} // namespace pikora
