// Where contests may be entered, and where the sportsbook and poker are offered.
#pragma once

#include "base/json.h"

#include <span>
#include <string>
#include <string_view>

namespace pikora {

/// The two answers to where the user is. A pending value counts like any other.
struct Whereabouts {
    /// By IP address.
    std::string_view maxMindState;
    std::string_view maxMindCountry;
    /// By the phone's position.
    std::string_view geocodioState;
    std::string_view geocodioCountry;
    /// The phone has given a position.
    bool locationAccepted = false;
};

/// Where the phone's position lies. A reply without a state tells nothing.
struct ReverseGeocodeReply {
    std::optional<std::string> state;
    std::string country;
};

ReverseGeocodeReply decodeReverseGeocodeReply(const Json& json);

bool mayEnterContests(const Whereabouts& user);
/// Whether either of the user's states is listed.
bool isInAnyState(const Whereabouts& user, std::span<const std::string> states);
/// Whether a contest that is `restricted` to these states, or to none, is open to the user.
bool isEligible(const Whereabouts& user, std::span<const std::string> restricted);

bool isSportsbookState(std::string_view state);
bool isPokerState(std::string_view state);

} // namespace pikora
