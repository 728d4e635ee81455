// Follows the link with which the app was opened or brought to the front.
#pragma once

namespace pikora {

class App;

/// Takes the pending link from the bridge, so that it is followed only once.
void checkforDeeplink(App& app);

} // namespace pikora
