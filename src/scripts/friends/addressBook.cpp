/*
 * Reads the contacts from the source that fits the platform and turns them into one ContactList.
 * Both sources answer through the same generic lambda, which picks the listOf overload for the
 * record type and passes a missing book on as nullopt. An empty book still gives a list, so
 * callers can tell it from a failed read.
 */
#include "scripts/friends/addressBook.h"

#include "core/app.h"
#include "core/bridge.h"
#include "platform/phone.h"

namespace pikora {
namespace {

ContactList listOf(const std::vector<platform::Contact>& book) {
    std::vector<ImportedContact> contacts;
    contacts.reserve(book.size());
    for (const platform::Contact& contact : book)
        contacts.push_back({contact.name, contact.number});
    return ContactList(std::move(contacts));
}

// An entry with several numbers becomes one contact per number under the same name. Entries
// without a name are dropped, and one without numbers adds nothing.
ContactList listOf(const std::vector<AddressBookEntry>& book) {
    std::vector<ImportedContact> contacts;
    for (const AddressBookEntry& entry : book) {
        if (entry.name.empty())
            continue;
        for (const std::string& number : entry.numbers)
            contacts.push_back({entry.name, number});
    }
    return ContactList(std::move(contacts));
}

} // namespace

void readContacts(App& app, const Owner& owner, std::function<void(std::optional<ContactList>)> onRead) {
    const auto answer = [onRead = std::move(onRead)](const auto& book) {
        onRead(book ? std::optional(listOf(*book)) : std::nullopt);
    };
    // Without the bridge, Android has no way to the contacts, and the import must not wait for them.
    if (app.device.isAndroid() && !app.qrxlibrary)
        answer(std::optional<std::vector<platform::Contact>>());
    else if (app.device.isAndroid())
        callBridge(app, [owner, answer](platform::QrxLibrary& bridge) { bridge.getContacts({owner, answer}); });
    else
        app.phone.readAddressBook({owner, answer});
}

} // namespace pikora
