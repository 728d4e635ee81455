#include "core/backKey.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/navigation.h"
#include "core/screens.h"

#include <array>

namespace pikora {
namespace {

/// A user may hold a token on these, yet the lobby is not ready for them.
constexpr std::array<ScreenName, 7> onboardingScreens = {
    screens::loading,
    screens::splash,
    screens::primary,
    screens::loginLite,
    screens::logInNative,
    screens::confirmLocation,
    screens::confirmNotification,
};

void sendToBackground(App& app) {
    callBridge(app, [](auto& bridge) { bridge.sentAppToBackground(); });
}

} // namespace

void onBackKey(App& app) {
    Navigation& navigation = app.navigation;
    const ScreenName scene = navigation.currentScene();
    // A copy, because the screen that it leads to registers its own.
    const Callback<> backFunc = navigation.backFunc;

    if (navigation.currentOverlay())
        return navigation.hideOverlay();
    if (scene != screens::main) {
        if (backFunc)
            return backFunc();
        if (app.data.userToken && !holds(onboardingScreens, scene))
            return navigation.gotoScene(screens::main);
    }
    // From the lobby, and from a screen with nowhere to go back to, the key leaves the app.
    sendToBackground(app);
}

} // namespace pikora
