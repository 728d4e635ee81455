// The older "My Games" sheet of the lobby. My Entries has taken its place: it is built on request, and nothing
// slides it in at present.
#pragma once

#include "engine/display.h"

namespace pikora {

class App;

struct MyGamesActions {
    std::function<void()> onClose;
    /// Clears the lobby away before a row's results open.
    std::function<void()> onLeave;
};

void drawMyGamesPanel(App& app, const Group& parent, Rect frame, const MyGamesActions& actions);

} // namespace pikora
