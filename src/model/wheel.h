// The prize wheel's records: the spins that the user holds, and what a spin won.
#pragma once

#include "base/json.h"

namespace pikora {

struct SpinTokenCount {
    int count = 0;
    /// When the next spin expires, in epoch milliseconds.
    std::optional<std::int64_t> expireDate;
};

SpinTokenCount decodeSpinTokenCount(const Json& json);

/// The days in a row that the user has signed in.
struct LoginStreak {
    int streak = 0;
};

LoginStreak decodeLoginStreak(const Json& json);

struct CanSpinReply {
    bool canSpin = false;
};

CanSpinReply decodeCanSpinReply(const Json& json);

struct ProfileCompletedReply {
    /// Absent when the server did not say, which is no answer either way.
    std::optional<bool> userProfileCompleted;
};

ProfileCompletedReply decodeProfileCompletedReply(const Json& json);

struct WheelPrize {
    /// "MONEY", "FREE_BETS", "PHYSICAL", "CONTEST_ENTRY", "NFT" or "LIVE_EVENT".
    std::string type;
    /// Of money or free bets. It has no unit: it only picks the prize's art.
    std::optional<double> amount;

    /// A prize that has to be shipped.
    bool isPhysical() const { return type == "PHYSICAL"; }
    /// A ticket to a private contest.
    bool isContestEntry() const { return type == "CONTEST_ENTRY"; }
};

struct UserPrize {
    WheelPrize prize;
};

struct SpinReply {
    /// Absent when the spin won nothing.
    std::optional<UserPrize> userPrize;
};

SpinReply decodeSpinReply(const Json& json);

/// What names a prize's art and share card: "MONEY25", "PHYSICAL". It is empty for a type that is not a plain
/// word, so it is always safe inside a file name.
std::string prizeKey(const WheelPrize& prize);

/// A prize on show beside the wheel.
struct FeaturedPrize {
    std::string title;
    std::string subtitle;
    /// The name of a resource.
    std::string image;
};

std::vector<FeaturedPrize> decodeFeaturedPrizes(const Json& list);

} // namespace pikora
