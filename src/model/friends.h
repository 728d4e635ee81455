// The user's friends, and which of them entered each contest.
#pragma once

#include "model/wire.h"

namespace pikora {

/// Another player, as every list of people shows one.
struct Person {
    /// The user id, which also names the avatar.
    std::string uuid;
    std::optional<std::string> username;
    /// The name under which the user added this friend.
    std::optional<std::string> displayName;
    bool avatarUploaded = false;
};

struct Friend : Person {
    std::int64_t allTimePoints = 0;
};

/// Empty while no friends are known: at start-up, after a failure and after a sign-out.
struct FriendsInfo {
    std::vector<Friend> friends;
    /// By contest id.
    TextMap<std::vector<Friend>> friendsEntered;
};

Person decodePerson(const Json& json);
FriendsInfo decodeFriendsInfo(const Json& json);

} // namespace pikora
