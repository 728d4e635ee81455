/*
 * Keeps a phone number as bare digits and adds the punctuation only when it is read, so deleting a
 * digit never meets a bracket or hyphen. Versions are compared as pairs of whole numbers, not as
 * decimal fractions.
 */
#include "model/signIn.h"

#include "base/text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pikora {
namespace {

constexpr std::size_t areaCodeLength = 3;
constexpr std::size_t exchangeLength = 3;
constexpr std::size_t numberLength = 10;

/// A version is a digit, a point and digits. Anything else, such as a damaged reply's long number, is no version and
/// asks for no update.
std::optional<std::pair<int, double>> majorAndMinor(std::string_view version) {
    // This runs before the length check below, and substr throws when it starts past the end;
    // hence the min.
    const std::string_view minor = version.substr(std::min<std::size_t>(2, version.size()));
    if (version.size() < 3 || !isDigit(version.front()) || version[1] != '.' || !std::ranges::all_of(minor, isDigit))
        return std::nullopt;
    const auto number = parseNumber(minor);
    // "1.10" gives (1, 10) and "1.9" gives (1, 9), so the first is the newer.
    return number ? std::optional(std::pair(version.front() - '0', *number)) : std::nullopt;
}

} // namespace

void PhoneNumber::append(char digit) {
    if (!isComplete())
        digits_ += digit;
}

void PhoneNumber::removeLast() {
    if (!isEmpty())
        digits_.pop_back();
}

bool PhoneNumber::isComplete() const {
    return digits_.size() == numberLength;
}

std::string PhoneNumber::areaCode() const {
    return digits_.substr(0, areaCodeLength);
}

std::string PhoneNumber::localNumber() const {
    // Cutting at the actual length of the area code, not at three, keeps this valid for one or two
    // digits, which leave the local part empty.
    std::string local = digits_.substr(areaCode().size());
    if (local.size() > exchangeLength)
        local.insert(exchangeLength, 1, '-');
    return local;
}

std::string PhoneNumber::text() const {
    return concat("(", areaCode(), ") ", localNumber());
}

bool isVersionTooOld(std::string_view appVersion, std::string_view leastVersion) {
    const auto own = majorAndMinor(appVersion.empty() ? "1.0" : appVersion);
    const auto least = majorAndMinor(leastVersion);
    return own && least && *own < *least;
}

} // namespace pikora
