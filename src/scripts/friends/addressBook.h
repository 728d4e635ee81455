// Reads the phone's contacts, which Android hands over through the native bridge and iOS through its address book.
#pragma once

#include "base/lifetime.h"
#include "model/contacts.h"

namespace pikora {

class App;

/// Answers nothing when the contacts cannot be read.
void readContacts(App& app, const Owner& owner, std::function<void(std::optional<ContactList>)> onRead);

} // namespace pikora
