/*
 * Records the results of a chain of form checks and holds the text rules that feed it. The date
 * field passes each edit through typeDate, which keeps the slashes in place, and the finished text
 * goes to adultBirthDate, which tests shape, calendar and age in that order. The address rule
 * scans for an at sign and looks at its two sides.
 */
#include "model/formRules.h"

#include "base/text.h"
#include "model/calendar.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

namespace pikora {
namespace {

/// A digit for each 0, any punctuation mark for each slash.
constexpr std::string_view dateShape = "00/00/0000";
/// Eighteen years of the mean length.
constexpr std::int64_t adultSeconds = 568'024'668;
constexpr int birthHour = 12;

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

bool isAddressCharacter(char c) {
    return isLetterOrDigit(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

bool startsWithDomain(std::string_view text) {
    // The dot needs a character before it and two letters or digits after it: "a.co" passes, while
    // "a.c" and ".com" do not.
    for (std::size_t i = 0; i + 2 < text.size() && isAddressCharacter(text[i]); ++i) {
        if (i > 0 && text[i] == '.' && isLetterOrDigit(text[i + 1]) && isLetterOrDigit(text[i + 2]))
            return true;
    }
    return false;
}

bool isSlashPosition(std::size_t index) {
    return index < dateShape.size() && dateShape[index] == '/';
}

bool startsWithDate(std::string_view text) {
    // A text shorter than the shape fails because the lengths differ; whatever follows the tenth
    // character is ignored.
    return std::ranges::equal(text.substr(0, dateShape.size()), dateShape, [](char c, char wanted) {
        return wanted == '/' ? std::ispunct(static_cast<unsigned char>(c)) != 0 : isDigit(c);
    });
}

int numberOf(std::string_view digits) {
    return static_cast<int>(parseInteger(digits).value_or(0));
}

bool isOnCalendar(const CalendarDate& date) {
    using namespace std::chrono;
    // Turns down month 0, February 30, and February 29 outside leap years.
    return (year(date.year) / date.month / date.day).ok();
}

/// Age is counted on the UTC clock, read as local standard time, so that one comes of age at the same moment in
/// every time zone.
std::int64_t utcClockAsLocalSeconds(std::int64_t epochSeconds) {
    const auto time = static_cast<std::time_t>(epochSeconds);
    std::tm clock{};
    gmtime_r(&time, &clock);
    // gmtime_r sets tm_isdst to 0, so mktime applies the standard offset even while summer time is
    // in force.
    return std::mktime(&clock);
}

bool isAdult(const CalendarDate& birth, std::int64_t nowSeconds) {
    const auto born = epochSecondsOf(birth);
    return born && utcClockAsLocalSeconds(nowSeconds) - *born >= adultSeconds;
}

} // namespace

FormCheck& FormCheck::require(bool holds, FormField field) {
    // Once a check has failed, passed() is false and neither branch runs, so later fields are
    // neither cleared nor marked.
    if (passed() && holds)
        cleared.push_back(field);
    else if (passed())
        marked = field;
    return *this;
}

FormCheck& FormCheck::require(bool holds, FormAlert otherwise) {
    if (passed() && !holds)
        alert = std::move(otherwise);
    return *this;
}

bool holdsEmailAddress(std::string_view text) {
    // Starts at 1 because the character before the at sign is read.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '@' && isAddressCharacter(text[i - 1]) && startsWithDomain(text.substr(i + 1)))
            return true;
    }
    return false;
}

TypedDate typeDate(std::string_view before, std::string_view after) {
    const bool atSlash = isSlashPosition(after.size());
    // Deleting the slash of "03/" leaves "03", so the 3 goes too. Were it kept, the next digit
    // would give "030" with no slash.
    if (after.size() < before.size())
        return {std::string(atSlash ? firstBytes(after, after.size() - 1) : after)};
    // On a full keyboard people type the slash that is there already.
    if (before.ends_with('/') && after == concat(before, '/'))
        return {std::string(before)};
    // Lengths 2 and 5 are followed by a slash: "03" becomes "03/", and "03/07" becomes "03/07/".
    if (atSlash)
        return {concat(after, '/')};
    // An eleventh character is cut off, and the date still counts as complete.
    return {std::string(firstBytes(after, dateShape.size())), after.size() >= dateShape.size()};
}

std::optional<std::string> adultBirthDate(std::string_view typed, std::int64_t nowSeconds) {
    // Must come first: the fixed offsets below rely on ten characters with digits in these places.
    if (!startsWithDate(typed))
        return std::nullopt;
    const auto month = typed.substr(0, 2);
    const auto day = typed.substr(3, 2);
    const auto year = typed.substr(6, 4);
    const CalendarDate birth{.year = numberOf(year), .month = numberOf(month), .day = numberOf(day), .hour = birthHour};
    if (!isOnCalendar(birth) || !isAdult(birth, nowSeconds))
        return std::nullopt;
    return concat(year, '-', month, '-', day);
}

} // namespace pikora
