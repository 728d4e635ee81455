#include "model/signIn.h"

#include "base/text.h"

#include <optional>
#include <utility>

namespace pikora {
namespace {

constexpr std::size_t areaCodeLength = 3;
constexpr std::size_t exchangeLength = 3;
constexpr std::size_t numberLength = 10;

std::optional<std::pair<int, double>> majorAndMinor(std::string_view version) {
    if (version.size() < 3 || !isDigit(version.front()))
        return std::nullopt;
    const auto minor = parseNumber(version.substr(2));
    return minor ? std::optional(std::pair(version.front() - '0', *minor)) : std::nullopt;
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
