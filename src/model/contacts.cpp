#include "model/contacts.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

constexpr std::size_t maxNameBytes = 25;

} // namespace

std::string normalizedNumber(std::string_view number) {
    std::string kept;
    std::ranges::copy_if(number, std::back_inserter(kept), [](char c) { return isDigit(c) || isLetter(c); });
    return kept;
}

bool compareNames(const ImportedContact& a, const ImportedContact& b) {
    return a.name < b.name;
}

ContactList::ContactList(std::vector<ImportedContact> contacts) : contacts_(std::move(contacts)) {
    std::ranges::sort(contacts_, compareNames);
    indexByNumber_.reserve(contacts_.size());
    for (std::size_t index = 0; index < contacts_.size(); ++index) {
        std::string& number = contacts_[index].number;
        number = normalizedNumber(number);
        indexByNumber_.insert_or_assign(number, index);
    }
}

Json ContactList::suggestFriendsRequest() const {
    Json::Array phones;
    phones.reserve(contacts_.size());
    for (const ImportedContact& contact : contacts_)
        phones.emplace_back(contact.number);
    return Json::object({{"phones", Json::array(std::move(phones))}});
}

std::string ContactList::contactName(std::string_view phone) const {
    const std::string number = normalizedNumber(phone);
    // The server writes the country code, which most people leave out of their address book.
    const std::size_t* index = number.size() > 1 ? valueAt(indexByNumber_, number.substr(1)) : nullptr;
    if (!index && !number.empty())
        index = valueAt(indexByNumber_, number);
    return std::string(index ? firstBytes(contacts_[*index].name, maxNameBytes) : "No contact name");
}

std::vector<Person> decodeSuggestedFriends(const Json& reply, const ContactList& contacts) {
    return decodeList(reply["suggestedFriends"], [&](const Json& json) {
        Person person = decodePerson(json);
        person.displayName = contacts.contactName(textOf(json["phone"]));
        return person;
    });
}

Json addFriendsRequest(const Person& suggestion) {
    Json record = Json::object();
    if (suggestion.username)
        record.set("username", suggestion.username);
    record.set("displayName", suggestion.displayName);
    return Json::object({{"friends", Json::array({record})}});
}

std::string searchFailureText(const Json& reply, std::string_view wanted) {
    if (reply["errors"].at(0).text() == "ALREADY_FRIEND")
        return reply["username"].text().value_or(std::string(wanted)) + " is already on your friend list.";
    return concat("Unable to find a username that matches ", wanted, ".");
}

} // namespace pikora
