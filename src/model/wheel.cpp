/*
 * Turns the server's JSON into the wheel's records, with defaults or absent values in place of
 * missing fields, and derives a prize's key from its type and amount.
 */
#include "model/wheel.h"

#include "base/text.h"
#include "model/wire.h"

#include <algorithm>

namespace pikora {

SpinTokenCount decodeSpinTokenCount(const Json& json) {
    // Epoch milliseconds exceed a 32-bit int, hence the wider read for the date.
    return {.count = json["count"].smallInteger().value_or(0), .expireDate = json["expireDate"].integer()};
}

LoginStreak decodeLoginStreak(const Json& json) {
    return {.streak = json["streak"].smallInteger().value_or(0)};
}

CanSpinReply decodeCanSpinReply(const Json& json) {
    return {.canSpin = json["canSpin"].isTrue()};
}

ProfileCompletedReply decodeProfileCompletedReply(const Json& json) {
    return {.userProfileCompleted = json["userProfileCompleted"].boolean()};
}

SpinReply decodeSpinReply(const Json& json) {
    const Json& prize = json["userPrize"]["prize"];
    // Without a prize object `userPrize` stays absent, which callers can tell from a prize with an
    // empty type.
    if (!prize.isObject())
        return {};
    return {.userPrize =
                UserPrize{.prize = {.type = prize["type"].text().value_or(""), .amount = prize["amount"].number()}}};
}

std::string prizeKey(const WheelPrize& prize) {
    if (!std::ranges::all_of(prize.type, [](char c) { return isLetter(c) || isDigit(c) || c == '_'; }))
        return {};
    // An amount of 25 turns "MONEY" into "MONEY25"; "PHYSICAL" ignores its amount, and "FREE_BETS"
    // without one stays "FREE_BETS".
    const bool keyedByAmount = prize.type == "MONEY" || prize.type == "FREE_BETS";
    return keyedByAmount && prize.amount ? concat(prize.type, *prize.amount) : prize.type;
}

std::vector<FeaturedPrize> decodeFeaturedPrizes(const Json& list) {
    std::vector<FeaturedPrize> prizes;
    for (const Json& prize : list.items()) {
        prizes.push_back({.title = prize["title"].text().value_or(""),
                          .subtitle = prize["subtitle"].text().value_or(""),
                          .image = prize["image"].text().value_or("")});
    }
    return prizes;
}

} // namespace pikora
