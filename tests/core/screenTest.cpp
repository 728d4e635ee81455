// A screen that goes away from its own tap handler, while its timers, a fade and a request are still under way.
#include "core/screen.h"
#include "core/api.h"
#include "core/screens.h"
#include "engine/director.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

constexpr ScreenId<> busyScene{"scripts.phone_busyScene", Shown::AsScene};
constexpr ScreenId<> busyOverlay{"scripts.phone_busyOverlay", Shown::AsOverlay};

/// Each piece of late work writes to the screen's own memory, which the sanitizers watch, and then to the app's.
class Busy final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const auto late = [this] {
            notes_ += " late";
            data().userName = notes_;
        };
        every(10ms, late);
        after(300ms, late);
        view().rect(visible(), Color::black()).animate({.time = 400ms, .alpha = 0, .onComplete = late});
        app().api.get("/qna/slow", HeaderSet::StandardWithToken, {*this, [late](const Reply&) { late(); }});
        view().tapArea(visible()).onTap([this] { leave(); });
    }

    void leave() {
        if (isOverlay()) {
            close({Effect::Fade});
        } else {
            navigation().gotoScene(screens::main, {Effect::Fade});
            discard();
        }
        // Still within the turn of the tap, so the screen and its objects are whole.
        notes_ += " left";
        view().text(notes_, {}).animate({.alpha = 0.5F, .onComplete = [this] { notes_ += " late"; }});
    }

    std::string notes_ = std::string(64, '.');
};

TEST(Screens, OneGoesAwayFromItsOwnTapWithItsWorkUnderWay) {
    for (const ScreenName screen : {ScreenName(busyScene), ScreenName(busyOverlay)}) {
        SCOPED_TRACE(screen.name);
        TestApp test({.token = "t1"});
        test.app.navigation.add<Busy>(busyScene);
        test.app.navigation.add<Busy>(busyOverlay);
        test.showBlankScene(screens::main);
        test.http.answer("/qna/slow", "{}", 1s);
        test.app.navigation.open(screen, screen.shown, {}, {});
        test.wait(50ms);
        const auto shows = [&] {
            const Navigation& navigation = test.app.navigation;
            return navigation.currentScene() == screen || navigation.currentOverlay() == screen ||
                   navigation.director().isBuilt(std::string(screen.name));
        };
        ASSERT_TRUE(shows());
        test.data.userName.reset();

        test.stage.touchDown(test.stage.visible().center());
        test.stage.touchUp(test.stage.visible().center());
        // An overlay lives on while it fades out; a scene goes at the end of the tap's turn.
        test.wait(screen.shown == Shown::AsOverlay ? defaultTransitionTime : 0ms);
        ASSERT_FALSE(shows());
        test.data.userName.reset();
        test.wait(2s);

        EXPECT_EQ(test.app.navigation.currentScene(), screens::main);
        EXPECT_EQ(test.http.count("/qna/slow"), 1);
        EXPECT_FALSE(test.data.userName) << "late work reached a discarded screen";
        EXPECT_FALSE(test.loop.nextDue()) << "the screen's timers outlived it";
    }
}

} // namespace
} // namespace pikora::test
