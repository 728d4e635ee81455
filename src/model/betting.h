// What a wager would pay, and how prices are written. A price is American odds: +150 pays 150 for every 100 staked,
// -110 pays 100 for every 110, and 0 is even money.
#pragma once

#include "model/calendar.h"

#include <array>
#include <span>

namespace pikora {

/// The amounts on the bet slip, in dollars, and the one that it starts with.
inline constexpr std::array betAmounts{5, 10, 20, 25, 50, 100};
inline constexpr int defaultBetAmount = 10;

/// A price or a line in its shortest form: "+150", "-3.5", "0"; "N/A" when there is none.
std::string signedText(std::optional<double> number);

/// What each dollar staked comes back as, itself included.
double decimalOdds(double price);
/// The same for a wager that wins only if all of these do.
double parlayDecimalOdds(std::span<const double> prices);
/// Decimal odds as a whole price: "+264", "-129".
std::string parlayPriceText(double decimal);
std::string parlayHint(int legCount);

/// The stake and its winnings in dollars, without the currency sign or commas: "19.09".
std::string returnsText(int stake, double price);
std::string parlayReturnsText(int stake, double decimal);

/// The dollars that so many right answers win in a free-bet contest.
int freeBetFor(int correctCount);

/// "SUN 09/5 1:25 pm".
std::string gameStartText(const CalendarDate& start);

} // namespace pikora
