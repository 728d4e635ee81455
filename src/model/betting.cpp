/*
 * Converts American prices to decimal odds, multiplies those into a parlay and writes the results
 * as text. Both parlayPriceText and parlayReturnsText take the unrounded product of
 * parlayDecimalOdds, so rounding happens only in the text.
 */
#include "model/betting.h"

#include "base/lists.h"
#include "base/text.h"

#include <cmath>

namespace pikora {

std::string signedText(std::optional<double> number) {
    if (!number || !std::isfinite(*number))
        return "N/A";
    // A line of 0 with its sign reversed is still plain 0.
    return *number == 0 ? "0" : concat(*number > 0 ? "+" : "", *number);
}

double decimalOdds(double price) {
    if (price == 0)
        return 2;
    // +150 gives 250 / 100 = 2.5, and -110 gives 210 / 110, about 1.909.
    return price > 0 ? (price + 100) / 100 : (100 - price) / -price;
}

double parlayDecimalOdds(std::span<const double> prices) {
    double product = 1;
    for (const double price : prices)
        product *= decimalOdds(price);
    return product;
}

std::string parlayPriceText(double decimal) {
    // Without this the rounding error of the division would turn a single leg at -105 into -106.
    constexpr double tolerance = 1e-7;
    // From 2 up the price is rounded to the nearest whole number, below 2 always downwards: two
    // legs at -110 multiply to 3.645 and give +264, while 1.78 gives -128.2 and so -129. A parlay
    // without legs leaves 1, whose infinite quotient is written "N/A".
    const double price = decimal >= 2 ? (decimal - 1) * 100 + 0.5 : -100 / (decimal - 1);
    return signedText(std::floor(price + tolerance));
}

std::string parlayHint(int legCount) {
    return concat("Potential winnings on a ", legCount, "-leg parlay to win outright");
}

std::string returnsText(int stake, double price) {
    const double winningsPerDollar = price > 0 ? price / 100 : price < 0 ? 100 / -price : 1;
    return fixedText(stake + winningsPerDollar * stake, 2);
}

std::string parlayReturnsText(int stake, double decimal) {
    return fixedText(decimal * stake, 2);
}

int freeBetFor(int correctCount) {
    // The position is the number of right answers: 4 of them win 5 dollars.
    static constexpr std::array freeBets{0, 1, 2, 3, 5, 10, 50};
    return elementOrEmpty(freeBets, correctCount);
}

std::string gameStartText(const CalendarDate& start) {
    return concat(upperCase(weekdayAbbreviation(start)), " ", zeroPadded(start.month, 2), "/", start.day, " ",
                  clockText(start, Midnight::Zero));
}

} // namespace pikora
