// Follows the link with which the app was opened or brought to the front.
#pragma once

#include "base/lifetime.h"

namespace pikora {

class App;
struct LobbyLink;

/// Takes the pending link from the bridge, so that it is followed only once, and hands it to `take` if it leads
/// anywhere.
void checkforDeeplink(App& app, Callback<const LobbyLink&> take);
void followDeeplink(App& app, const LobbyLink& link);

} // namespace pikora
