#include "model/eligibility.h"

#include "base/lists.h"
#include "model/wire.h"

namespace pikora {
namespace {

constexpr std::string_view barredState = "WA";
constexpr std::string_view homeCountry = "US";

constexpr std::string_view sportsbookStates[] = {"NJ", "PA", "CO", "MI"};
constexpr std::string_view pokerStates[] = {"NJ", "PA", "MI"};

// The postal codes of the states but the barred one, the capital, the territories and the armed forces.
constexpr std::string_view allowedCodes[] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
    "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WV", "WI",
    "WY", "DC", "AS", "FM", "GU", "MH", "MP", "PR", "PW", "VI", "AA", "AE", "AP"};
static_assert(std::size(allowedCodes) == 61);

} // namespace

ReverseGeocodeReply decodeReverseGeocodeReply(const Json& json) {
    // Only the first and best match counts.
    const Json& place = json["results"].at(0)["address_components"];
    return {.state = place["state"].text(), .country = textOf(place["country"])};
}

bool mayEnterContests(const Whereabouts& user) {
    if (!user.locationAccepted)
        return user.maxMindState != barredState && user.maxMindCountry == homeCountry;

    // The phone's position is the better witness; the IP address stands in until it has been geocoded.
    const std::string_view state = user.geocodioState.empty() ? user.maxMindState : user.geocodioState;
    if (state == barredState)
        return false;
    return user.geocodioCountry == homeCountry || user.maxMindCountry == homeCountry ||
           holds(allowedCodes, user.maxMindState);
}

bool isInAnyState(const Whereabouts& user, std::span<const std::string> states) {
    return holds(states, user.geocodioState) || holds(states, user.maxMindState);
}

bool isEligible(const Whereabouts& user, std::span<const std::string> restricted) {
    return restricted.empty() || isInAnyState(user, restricted);
}

bool isSportsbookState(std::string_view state) {
    return holds(sportsbookStates, state);
}

bool isPokerState(std::string_view state) {
    return holds(pokerStates, state);
}

} // namespace pikora
