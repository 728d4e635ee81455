// Friends as the rows of a list show them, and the control with which a row adds one.
#pragma once

#include "model/comparison.h"
#include "model/contacts.h"
#include "ui/personRow.h"

namespace pikora {

/// The name, with the display name under it.
ui::RankedPerson shownFriend(const Person& person);
/// The user's name, with "You" under it.
ui::RankedPerson shownUser(const App& app);
/// Either of them, with the points.
ui::RankedPerson shownPlacing(const App& app, const Placing& placing);

/// The middle of a row's right end, where its control or its pick ends.
Point rowEnd(Rect frame);

struct AddControl {
    AddFriendsRequest request;
    /// Takes the control's place once they are a friend.
    File mark;
    /// Whether the friends list then redraws itself.
    bool refreshesList = false;
    /// Hears every reply, whatever it says. The screen may be gone by then.
    std::function<void()> onReply;
};

/// A player's row with the plus that makes them a friend.
void addableRow(App& app, const Group& parent, Rect frame, const Person& person, AddControl control);

} // namespace pikora
