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

class ContactList {
public:
    ContactList() = default;
    /// Takes the numbers as the address book writes them.
    explicit ContactList(std::vector<ImportedContact> contacts);

    /// The body that asks for suggestions: every number in the order of the names, repeats included.
    Json suggestFriendsRequest() const;
    /// The name under which a number in the server's form is stored, cut to the length of a display name.
    std::string contactName(std::string_view phone) const;

private:
    std::vector<ImportedContact> contacts_;
    /// Of several contacts with one number, the one that sorts last.
    std::unordered_map<std::string, std::size_t> indexByNumber_;
};

/// The suggested players of a reply, each with their contact's name as `displayName`.
std::vector<Person> decodeSuggestedFriends(const Json& reply, const ContactList& contacts);
/// The body that adds a suggested player.
Json addFriendsRequest(const Person& suggestion);

/// Why the search for `wanted` found nobody to add.
std::string searchFailureText(const Json& reply, std::string_view wanted);

} // namespace pikora
