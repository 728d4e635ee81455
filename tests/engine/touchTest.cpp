/*
 * Drives taps, drags, flicks, wheel turns and text editing through a whole stage and checks which
 * control reacts. Handlers append words to the fixture's trace, so a touch that must do nothing
 * shows up as a missing word. Scrolling is checked through offsets after virtual time has been
 * advanced, which makes coasting and snapping repeatable.
 */
#include "engine/scrollView.h"
#include "engine/stageFixture.h"
#include "engine/textField.h"

namespace pikora::test {
namespace {

using Touches = StageFixture;
const Rect square{0, 0, 200, 200};

TEST_F(Touches, GoToTheFrontMostControlThatCanBeSeen) {
    view.rect(square, {}).onTap(note("back"));
    const Shape front = view.rect(square, {}).onPress(note("front"));
    // Lies in front of the two controls but has no handler, so touches must pass through it, as
    // they must through the transparent one.
    view.rect(square, {});
    view.rect(square, {}).setAlpha(0).onTap(note("transparent"));
    tap({50, 50});
    front.setEnabled(false);
    tap({50, 50});
    // The third tap must add no word: an area that blocks touches swallows them although it has no
    // handler.
    view.tapArea(square).blockTouches();
    tap({50, 50});
    EXPECT_EQ(trace, "front back ");
}

TEST_F(Touches, AButtonActsOnlyWhenTheFingerLiftsOnItAndNothingHasCoveredIt) {
    view.rect(square, {}).onPress(note("pressed"));
    // The square is 200 wide, so a finger that slides to 150 still presses it, while one that
    // lifts at 400 does not.
    drag({50, 50}, {150, 50});
    drag({50, 50}, {400, 50});
    stage.touchDown({50, 50});
    // The cover arrives between touch down and touch up, so what lies under the finger has to be
    // judged again at the lift.
    stage.system().tapArea(stage.visible()).blockTouches();
    stage.touchUp({50, 50});
    EXPECT_EQ(trace, "pressed ");
}

TEST_F(Touches, ADragGoesToWhatScrollsThatWayAndIsNoTap) {
    const auto list = ScrollView::create(view, {0, 0, 640, 600}, {.length = 2000});
    const auto strip = ScrollView::create(list.content(), {0, 0, 640, 500}, {.axis = Axis::Horizontal, .length = 2000});
    strip.content().rect({0, 0, 2000, 500}, {}).onPress(note("pressed"));

    // Moves 100 sideways and 10 down, so the inner strip takes it. The 200ms rest rules out
    // coasting, which lets the offset be compared exactly.
    drag({400, 300}, {300, 310}, 160ms, 200ms);
    // Mostly upward, so the list takes it although it starts on the strip, whose offset stays at
    // 100.
    drag({400, 300}, {390, 250}, 160ms, 200ms);
    EXPECT_EQ(strip.offset(), 100);
    EXPECT_EQ(list.offset(), 50);
    EXPECT_EQ(trace, "");
    tap({300, 700});
    EXPECT_EQ(trace, "") << "below the list's edge";
}

TEST_F(Touches, AFlickCoastsAndAFingerCatchesItWithoutTapping) {
    const auto list = ScrollView::create(view, {0, 0, 640, 600});
    list.content().rect({0, 0, 640, 5000}, {}).onTap(note("tapped"));
    drag({300, 500}, {300, 200});
    loop.advanceBy(200ms);
    // The finger covered only 300, so anything above that comes from coasting.
    EXPECT_GT(list.offset(), 500);
    tap({300, 300});
    const float caughtAt = list.offset();
    loop.advanceBy(1s);
    EXPECT_EQ(list.offset(), caughtAt);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(loop.nextDue()) << "a list at rest asks for no frames";
}

TEST_F(Touches, AListComesToRestWithinItsEndsAndOnItsSnapPoints) {
    const auto list = ScrollView::create(view, {0, 0, 640, 600}, {.length = 1000});
    // The furthest offset is 1000 - 600 = 400. A quick drag of 500 goes past it, and the list has
    // to settle back.
    drag({300, 550}, {300, 50}, 50ms);
    EXPECT_GT(list.offset(), 400);
    loop.advanceBy(3s);
    EXPECT_EQ(list.offset(), 400);
    // Two turns of 150 add up even without time between them: 400 - 300 = 100.
    stage.wheel({300, 300}, {0, -150});
    stage.wheel({300, 300}, {0, -150});
    loop.advanceBy(1s);
    EXPECT_EQ(list.offset(), 100);

    const auto toHundreds = [](float offset) { return std::round(offset / 100) * 100; };
    const auto slider =
        ScrollView::create(view, {0, 700, 640, 100}, {.axis = Axis::Horizontal, .length = 2000, .snap = toHundreds});
    // Leaves the strip at 170, which toHundreds rounds to 200.
    drag({400, 750}, {230, 750}, 160ms, 200ms);
    loop.advanceBy(1s);
    EXPECT_EQ(slider.offset(), 200);
}

TEST_F(Touches, AFieldBorrowsTheEditorWhichNeverShowsThroughWhatCoversIt) {
    const auto field = TextField::create(view, square).onInput([this](const FieldEvent& event) {
        trace += concat(static_cast<int>(event.phase), ":", event.oldText, ">", event.text, " ");
    });
    tap({50, 50});
    ASSERT_TRUE(textInput.editing);
    textInput.editing->onEdited("a");
    textInput.editing->onReturn();
    // When return is pressed the old text is still the empty one from the start of editing, not
    // the "a" of the last edit.
    EXPECT_EQ(trace, "0:> 1:>a 2:>a ");

    stage.compose(640);
    EXPECT_EQ(textInput.shown, square);
    // Covering the field must hide the editor at the next compose, because the editor draws its
    // own text; editing itself ends when the field is removed.
    stage.system().tapArea(stage.visible()).blockTouches();
    stage.compose(640);
    EXPECT_TRUE(textInput.shown.empty());
    field.remove();
    EXPECT_FALSE(textInput.editing);
}

} // namespace
} // namespace pikora::test
