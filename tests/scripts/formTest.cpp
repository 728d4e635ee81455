// A form's page as the screen shows it while it scrolls.
#include "ui/form.h"

#include "base/lists.h"
#include "core/navigation.h"
#include "engine/director.h"
#include "engine/inspect.h"
#include "scripts/registerScreens.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

// A page with one card and a long blank stretch below, which gives the wheel something to scroll
// without the rest of the app.
class LongForm final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        form_.emplace(*this, ui::FormOptions{});
        // The gap puts the card some way down, so it is still in view after a few turns of the
        // wheel.
        form_->skip(200);
        form_->beginCard();
        for (const FormField id : {FormField::FirstName, FormField::LastName, FormField::Email})
            form_->addFields({{.id = id, .title = "A FIELD"}});
        form_->addButton("SEND", [] {});
        form_->endCard();
        form_->skip(1200);
    }

    // The form is made in create(), not with the screen, hence the optional.
    std::optional<ui::Form> form_;
};

TEST(Form, ScrollsTheRowsOnItsCardAsOneOpaquePicture) {
    TestApp test;
    // The page borrows the name of a real screen. That works because this test does not register
    // the real ones.
    test.app.navigation.add<LongForm>(screens::cashOutInfo);
    test.app.navigation.gotoScene(screens::cashOutInfo);
    test.wait(1s);
    const auto opaquePictures = [&] {
        // The frame must be composed anew before it is read, or the count would describe the
        // previous position.
        test.stage.compose(640);
        int count = 0;
        for (const DrawItem& item : test.stage.frame()) {
            const auto* layer = std::get_if<LayerArt>(&item.art->content);
            // The size limit leaves out small layers such as a single row or button, and the
            // opaque flag leaves out pictures that would need blending.
            count += layer && layer->opaque && item.frame.width > 500 && item.frame.height > 300 ? 1 : 0;
        }
        return count;
    };
    // This first frame, before any scrolling, is composed for its effect; its count is not
    // checked.
    opaquePictures();
    for (int step = 0; step < 3; ++step) {
        test.stage.wheel({320, 600}, {0, 40});
        // Waiting for a single frame catches the page while it moves, not after it has settled.
        test.wait(Animator::frameTime);
        EXPECT_EQ(opaquePictures(), 1) << "after " << step + 1 << " turns of the wheel";
    }
}

// The frames keep the order in which the view is inspected, so an index names the same field
// before and after a tap.
std::vector<Rect> fieldFrames(const TestApp& test) {
    std::vector<Rect> frames;
    for (const Sighting& sighting : inspect(test.app.navigation.director().frontView()))
        if (sighting.kind == Sighting::Kind::Field)
            frames.push_back(sighting.frame);
    return frames;
}

TEST(Form, MakesRoomForTheKeyboardOnlyWhereOneComesUpOnTheScreen) {
    for (const ScreenName form : {screens::cashOutInfo, screens::sweepstakesZedu}) {
        for (const bool keyboard : {true, false}) {
            SCOPED_TRACE(concat(form.name, keyboard ? " on a phone" : " on a desktop"));
            TestApp test;
            // The setting comes before the screens are registered and opened, so the form knows
            // from the start whether a keyboard will cover it.
            test.textInput.keyboardOnScreen = keyboard;
            registerScreens(test.app.navigation);
            test.app.navigation.gotoScene(form);
            test.wait(1s);
            const std::vector<Rect> before = fieldFrames(test);
            // The tap below needs a second field to exist, so a shorter list has to end the test
            // here.
            ASSERT_GE(before.size(), 2U);

            const Point second = before[1].center();
            test.stage.touchDown(second);
            test.stage.touchUp(second);
            test.wait(1s);
            const std::vector<Rect> after = fieldFrames(test);
            ASSERT_EQ(after.size(), before.size());
            // Up the screen means a smaller y. With a keyboard the field must rise by more than
            // 100, without one not a single frame may change.
            if (keyboard)
                EXPECT_LT(after[1].y, before[1].y - 100);
            else
                EXPECT_EQ(after, before);

            // Once the editing is over, the form is where it was at first.
            test.stage.clearFocus();
            test.wait(1s);
            EXPECT_EQ(fieldFrames(test), before);
        }
    }
}

} // namespace
} // namespace pikora::test
