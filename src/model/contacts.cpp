/*
 * Matches the phone's address book with players the server knows, and translates the friend
 * requests and replies to and from JSON. A ContactList sorts the contacts, normalizes their
 * numbers and indexes them; it supplies the numbers to send and later turns a number from the
 * reply back into a contact's name. Those names become the display names of the suggested people,
 * and from there go into the request that adds one of them.
 */
#include "model/contacts.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

constexpr std::size_t maxNameBytes = 25;

Json textArray(const std::vector<std::string>& texts) {
    Json::Array items(texts.begin(), texts.end());
    return Json::array(std::move(items));
}

} // namespace

std::string normalizedNumber(std::string_view number) {
    std::string kept;
    // Signs and spaces fall away, so "+1 555-0100" becomes "15550100". Stored and looked-up
    // numbers both pass through here, or they would not match.
    std::ranges::copy_if(number, std::back_inserter(kept), [](char c) { return isDigit(c) || isLetter(c); });
    return kept;
}

bool compareNames(const ImportedContact& a, const ImportedContact& b) {
    return a.name < b.name;
}

ContactList::ContactList(std::vector<ImportedContact> contacts) : contacts_(std::move(contacts)) {
    // Sorting must come before indexing, because the index stores positions in this vector.
    std::ranges::sort(contacts_, compareNames);
    indexByNumber_.reserve(contacts_.size());
    for (std::size_t index = 0; index < contacts_.size(); ++index) {
        std::string& number = contacts_[index].number;
        number = normalizedNumber(number);
        // Overwriting lets the later position win when two contacts share a number.
        indexByNumber_.insert_or_assign(number, index);
    }
}

SuggestFriendsRequest ContactList::suggestFriendsRequest() const {
    SuggestFriendsRequest request;
    request.phones.reserve(contacts_.size());
    for (const ImportedContact& contact : contacts_)
        request.phones.push_back(contact.number);
    return request;
}

std::string ContactList::contactName(std::string_view phone) const {
    // For "+1 555-0100" the lookup tries "5550100" first, then "15550100". Exactly one leading
    // character is dropped. The size checks keep an empty key from being looked up, since a
    // contact whose number has no letters or digits is stored under one.
    const std::string number = normalizedNumber(phone);
    // The server writes the country code, which most people leave out of their address book.
    const std::size_t* index = number.size() > 1 ? valueAt(indexByNumber_, number.substr(1)) : nullptr;
    if (!index && !number.empty())
        index = valueAt(indexByNumber_, number);
    // The limit counts bytes, not characters. A contact found with an empty name yields an empty
    // text, not the fallback.
    return std::string(index ? firstBytes(contacts_[*index].name, maxNameBytes) : "No contact name");
}

std::vector<Person> suggestedPeople(const SuggestFriendsReply& reply, const ContactList& contacts) {
    std::vector<Person> people;
    people.reserve(reply.suggestedFriends.size());
    for (const SuggestedFriend& suggestion : reply.suggestedFriends) {
        people.push_back({.uuid = suggestion.uuid,
                          .username = suggestion.username,
                          .displayName = contacts.contactName(suggestion.phone),
                          .avatarUploaded = suggestion.avatarUploaded});
    }
    return people;
}

Json encode(const SuggestFriendsRequest& request) {
    return Json::object({{"phones", textArray(request.phones)}});
}

Json encode(const AddFriendsRequest& request) {
    // Phones take precedence: if there are any, `friends` is not sent. With both lists empty the
    // result is an empty `friends` list.
    if (!request.phones.empty())
        return Json::object({{"phones", textArray(request.phones)}});
    Json::Array friends;
    for (const FriendToAdd& friendToAdd : request.friends) {
        Json record = Json::object();
        // The key is left out when there is no user name, while the display name is always
        // written.
        if (friendToAdd.username)
            record.set("username", friendToAdd.username);
        record.set("displayName", friendToAdd.displayName);
        friends.push_back(std::move(record));
    }
    return Json::object({{"friends", Json::array(std::move(friends))}});
}

Json encode(const SearchUserRequest& request) {
    return Json::object({{"username", request.username}});
}

SuggestFriendsReply decodeSuggestFriendsReply(const Json& json) {
    const auto decodeSuggestion = [](const Json& row) {
        // The user name stays optional, so that a missing one can later be left out of the request
        // to add this player.
        return SuggestedFriend{.uuid = textOf(row["uuid"]),
                               .username = row["username"].text(),
                               .phone = textOf(row["phone"]),
                               .avatarUploaded = row["avatarUploaded"].isTrue()};
    };
    return {.status = json["status"].text(),
            .suggestedFriends = decodeList(json["suggestedFriends"], decodeSuggestion)};
}

AddFriendsReply decodeAddFriendsReply(const Json& json) {
    return {.status = json["status"].text()};
}

SearchUserReply decodeSearchUserReply(const Json& json) {
    return {.status = json["status"].text(),
            .uuid = textOf(json["uuid"]),
            .username = json["username"].text(),
            .errors = decodeList(json["errors"], textOf)};
}

AddFriendsRequest addFriendsRequest(const Person& suggestion) {
    // The fallback is the same text that contactName() gives for an unknown number.
    return {.friends = {{suggestion.username, suggestion.displayName.value_or("No contact name")}}};
}

std::string searchFailureText(const SearchUserReply& reply, std::string_view wanted) {
    // The server's spelling of the name is preferred; what the user typed fills in when the reply
    // has none. Any other error, or none, gets the general text below.
    if (!reply.errors.empty() && reply.errors.front() == "ALREADY_FRIEND")
        return reply.username.value_or(std::string(wanted)) + " is already on your friend list.";
    return concat("Unable to find a username that matches ", wanted, ".");
}

} // namespace pikora
