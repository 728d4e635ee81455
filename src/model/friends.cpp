/*
 * Decodes people from JSON, with decodePerson as the common base for friends in the plain list and
 * in the lists by contest.
 */
#include "model/friends.h"

namespace pikora {
namespace {

Friend decodeFriend(const Json& json) {
    // The first initializer fills the Person base. Points that are missing or no integer count as
    // 0.
    return {decodePerson(json), json["allTimePoints"].integer().value_or(0)};
}

std::vector<Friend> decodeFriends(const Json& json) {
    return decodeList(json, decodeFriend);
}

} // namespace

Person decodePerson(const Json& json) {
    return {.uuid = textOf(json["uuid"]),
            .username = json["username"].text(),
            .displayName = json["displayName"].text(),
            .avatarUploaded = json["avatarUploaded"].isTrue()};
}

FriendsInfo decodeFriendsInfo(const Json& json) {
    return {.friends = decodeFriends(json["friends"]),
            .friendsEntered = decodeMap(json["friendsEntered"], decodeFriends)};
}

} // namespace pikora
