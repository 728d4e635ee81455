// The Android back key.
#pragma once

namespace pikora {

class App;

/// Closes the overlay, or goes back. With nowhere to go it sends the app to the background; it never ends it.
void onBackKey(App& app);

} // namespace pikora
