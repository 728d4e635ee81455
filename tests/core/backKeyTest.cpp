/*
 * Presses the back key on a fresh app for each row of a table and checks where the user ends up.
 * The rows fix the order of precedence: an open overlay is closed first, then the app goes to the
 * background from the lobby, onboarding or when signed out, and otherwise the key leads to the
 * target scene or the lobby.
 */
#include "core/backKey.h"

#include "core/navigation.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(BackKey, ClosesAnOverlayGoesBackOrLeavesTheApp) {
    const struct {
        const char* why;
        ScreenName scene;
        bool overlay = false;
        std::optional<ScreenName> target;
        bool signedIn = true;
        // Defaults to the starting scene, so a row names endsOn just when the key changes scenes.
        // This works because scene is declared earlier and is therefore initialised first.
        ScreenName endsOn = scene;
        bool leaves = false;
    } cases[] = {
        {.why = "an overlay comes first", .scene = screens::faq, .overlay = true, .target = screens::help},
        {.why = "even on the lobby", .scene = screens::main, .overlay = true},
        {.why = "the lobby ignores a target", .scene = screens::main, .target = screens::help, .leaves = true},
        {.why = "the target", .scene = screens::faq, .target = screens::help, .endsOn = screens::help},
        {.why = "no target", .scene = screens::faq, .endsOn = screens::main},
        {.why = "signed out", .scene = screens::faq, .signedIn = false, .leaves = true},
        {.why = "onboarding", .scene = screens::confirmLocation, .leaves = true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.why);
        TestApp test({.token = one.signedIn ? std::optional<std::string>("t1") : std::nullopt});
        Navigation& navigation = test.app.navigation;
        test.addBlankScreens({screens::main, screens::help, screens::webView});
        test.showBlankScene(one.scene);
        if (one.overlay)
            navigation.showOverlay(screens::webView);
        // Hands over the target after the overlay is up. In the first row both are present, and
        // the key may close the overlay but must not follow the target to help.
        navigation.enterScene(one.target);
        test.wait();

        onBackKey(test.app);
        test.wait(25ms);
        EXPECT_EQ(navigation.currentScene().name, one.endsOn.name);
        EXPECT_FALSE(navigation.currentOverlay());
        // Comparing the whole call list also proves that the app isn't sent away in the rows that
        // merely close or go back.
        EXPECT_EQ(test.bridge.calls, one.leaves ? Lines{"sentAppToBackground[]"} : Lines{});
    }
}

} // namespace
} // namespace pikora::test
