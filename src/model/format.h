// Numbers, money, ranks and game clocks as the screens write them.
#pragma once

#include "model/money.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pikora {

struct Contest;
struct GameProgress;

/// Thousands commas, and two decimals only for a number with a fraction: "1,500", "1,234.50".
std::string comma_value(double value);
/// An amount in dollars without the currency sign: 123456 cents read "1,234.56".
std::string amountText(Cents amount);
/// The same with the sign: "$1,234.56".
std::string dollarText(Cents amount);

/// An entry count, always rounded up past the next thousand so that no contest looks empty: "1k", "26k", "1.2m".
std::string entry_value(std::int64_t entries);

/// The ordinal suffix alone: "st", "nd", "rd" or "th".
std::string numberToPlace(std::optional<std::int64_t> place);
/// The number with its suffix: "22nd".
std::string ordinalText(std::int64_t place);

/// "PRE-GAME", "7:05 3rd", "Halftime", "2OT", "FINAL". A game that names no league, as in an entry, takes its
/// league and sport from `contest`.
std::string determineGameStatus(const GameProgress& game, const Contest* contest = nullptr);

} // namespace pikora
