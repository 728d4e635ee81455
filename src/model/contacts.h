// Finding friends: the phone's contacts, the players that the server knows among them, and the search by name.
//
// Contacts are private. They live only as long as the screen that imported them; never log or store one.
#pragma once

#include "model/friends.h"

#include <unordered_map>

namespace pikora {

/// One number of a contact.
struct ImportedContact {
    std::string name;
    std::string number;
};

/// Only the ASCII letters and digits.
std::string normalizedNumber(std::string_view number);
/// Byte by byte, so capitals come first.
bool compareNames(const ImportedContact& a, const ImportedContact& b);

/// Every number of the address book, in the order of the names, repeats included.
struct SuggestFriendsRequest {
    std::vector<std::string> phones;
};

/// A player whose number is in the address book.
struct SuggestedFriend {
    std::string uuid;
    std::optional<std::string> username;
    /// The number in the server's form, which may carry a country code.
    std::string phone;
    bool avatarUploaded = false;
};

struct SuggestFriendsReply {
    std::optional<std::string> status;
    std::vector<SuggestedFriend> suggestedFriends;
};

class ContactList {
public:
    ContactList() = default;
    /// Takes the numbers as the address book writes them.
    explicit ContactList(std::vector<ImportedContact> contacts);

    SuggestFriendsRequest suggestFriendsRequest() const;
    /// The name under which a number in the server's form is stored, cut to the length of a display name.
    std::string contactName(std::string_view phone) const;

private:
    std::vector<ImportedContact> contacts_;
    /// Of several contacts with one number, the one that sorts last.
    std::unordered_map<std::string, std::size_t> indexByNumber_;
};

/// The suggested players, each with their contact's name as `displayName`.
std::vector<Person> suggestedPeople(const SuggestFriendsReply& reply, const ContactList& contacts);

/// A suggested player, and the name under which the user knows them.
struct FriendToAdd {
    std::optional<std::string> username;
    std::string displayName;
};

/// The friends screen names `friends`; the search puts the user name that it found into `phones`.
struct AddFriendsRequest {
    std::vector<FriendToAdd> friends;
    std::vector<std::string> phones;
};

struct AddFriendsReply {
    /// "success" or "error"; the row keeps neither its control nor a mark for anything else.
    std::optional<std::string> status;
};

struct SearchUserRequest {
    std::string username;
};

struct SearchUserReply {
    std::optional<std::string> status;
    std::string uuid;
    std::optional<std::string> username;
    /// Only the first counts.
    std::vector<std::string> errors;
};

Json encode(const SuggestFriendsRequest& request);
Json encode(const AddFriendsRequest& request);
Json encode(const SearchUserRequest& request);
SuggestFriendsReply decodeSuggestFriendsReply(const Json& json);
AddFriendsReply decodeAddFriendsReply(const Json& json);
SearchUserReply decodeSearchUserReply(const Json& json);

/// Adds a suggested player under the name that their row shows.
AddFriendsRequest addFriendsRequest(const Person& suggestion);
/// Why the search for `wanted` found nobody to add.
std::string searchFailureText(const SearchUserReply& reply, std::string_view wanted);

} // namespace pikora
