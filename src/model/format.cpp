/*
 * Builds display texts from plain values, with the money functions layered on comma_value and the
 * ordinals on numberToPlace. The game status first looks for a state that needs no clock, then
 * combines the period with the time left. An empty clock and a clock at zero are different cases
 * there.
 */
#include "model/format.h"

#include "base/text.h"
#include "model/contest.h"
#include "model/sportEvent.h"

#include <algorithm>
#include <cmath>

namespace pikora {
namespace {

constexpr int regularPeriods = 4;

constexpr std::pair<std::string_view, std::string_view> textsWithoutClock[] = {
    {"PRE_GAME", "PRE-GAME"}, {"POSTPONED", "PPD"}, {"COMPLETE", "FINAL"}, {"DELAYED", "DELAYED"}};

std::string periodText(int period, std::string_view league) {
    if (period < regularPeriods)
        return ordinalText(std::max(period, 1));
    // Baseball has no overtime: its innings just count on.
    if (period == regularPeriods || league == "MLB")
        return concat(period, "th");
    // Period 5 reads "OT" and period 6 reads "2OT".
    const int overtime = period - regularPeriods;
    return overtime == 1 ? "OT" : concat(overtime, "OT");
}

} // namespace

std::string comma_value(double value) {
    constexpr std::size_t groupSize = 3;
    std::string text = fixedText(value, value == std::floor(value) ? 0 : 2);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Without a decimal point find gives npos, which min turns into the end of the text.
    std::size_t groupEnd = std::min(text.find('.'), text.size());
    // "-1234.50" has its point at 5, so the comma goes in at 2: "-1,234.50". The strict comparison
    // keeps "123456" from gaining a leading comma.
    while (groupEnd > firstDigit + groupSize) {
        groupEnd -= groupSize;
        text.insert(groupEnd, 1, ',');
    }
    return text;
}

std::string amountText(Cents amount) {
    return comma_value(dollars(amount));
}

std::string dollarText(Cents amount) {
    return concat("$", amountText(amount));
}

std::string entry_value(std::int64_t entries) {
    // 0 entries give 1, 25,400 give 26, and an exact 1,000 gives 2.
    const std::int64_t thousands = entries / 1000 + 1;
    if (thousands < 1000)
        return concat(thousands, "k");
    // Tenths are cut, not rounded: 1,234,567 entries make 1,235 thousands, then 12 tenths, "1.2m".
    const std::int64_t tenthsOfMillions = thousands / 100;
    return concat(static_cast<double>(tenthsOfMillions) / 10, "m");
}

std::string numberToPlace(std::optional<std::int64_t> place) {
    const std::int64_t lastTwo = place.value_or(1) % 100;
    // Covers 11 to 13, which would otherwise take "st", "nd" and "rd"; 111 is caught too, while 22
    // goes on to the switch.
    if (lastTwo >= 4 && lastTwo <= 20)
        return "th";
    switch (lastTwo % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string ordinalText(std::int64_t place) {
    return concat(place, numberToPlace(place));
}

std::string determineGameStatus(const GameProgress& game, const Contest* contest) {
    const std::string& status = game.sportEventStatus.empty() ? game.status : game.sportEventStatus;
    for (const auto& [name, text] : textsWithoutClock) {
        if (name == status)
            return std::string(text);
    }

    // Sport and league switch to the contest together, so the two come from the same source.
    const bool fromContest = game.league.empty() && contest;
    const std::string& sport = fromContest ? contest->sport : game.sport;
    const int period = game.period.value_or(1);
    std::string text = periodText(period, fromContest ? contest->league : game.league);
    if (!game.gameClockMinutes || !game.gameClockSeconds)
        return text;
    // Only a clock at 0:00 goes on to the break texts below.
    if (*game.gameClockMinutes != 0 || *game.gameClockSeconds != 0)
        return concat(*game.gameClockMinutes, ":", zeroPadded(*game.gameClockSeconds, 2), " ", text);
    if (period == 2 && (sport == "BASKETBALL" || sport == "FOOTBALL"))
        return "Halftime";
    // Overtime periods, and innings after the fourth, get no "End".
    return period <= regularPeriods ? "End " + text : text;
}

} // namespace pikora
