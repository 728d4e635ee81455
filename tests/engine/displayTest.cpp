#include "engine/node.h"
#include "engine/stageFixture.h"

namespace pikora::test {
namespace {

using Display = StageFixture;

TEST_F(Display, ARemovedObjectTakesItsWorkAlongAndIgnoresEverything) {
    const Group group = view.group();
    const Text label = group.text("a", {});
    label.every(10ms, note("tick"));
    label.animate({.time = 50ms, .x = 10, .onComplete = note("arrived")});
    group.remove();
    label.setText("b").at(5, 5).toFront();
    group.image("images/any.png").setTint({}).animate({.alpha = 0});
    loop.advanceBy(1s);
    EXPECT_FALSE(label);
    EXPECT_EQ(label.frame(), Rect());
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(loop.nextDue());
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the check loses the listeners that the engine holds

TEST_F(Display, ATransitionEndsOnTimeAndALaterOneTakesItsPropertyOver) {
    const Shape box = view.rect({}, {});
    box.animate({.time = 1000ms, .x = 1000, .y = 1000});
    box.animate({.time = 101ms, .delay = 100ms, .x = -5, .onComplete = note("done")});
    loop.advanceBy(200ms);
    EXPECT_EQ(trace, "");
    loop.advanceBy(1ms);
    EXPECT_EQ(trace, "done ");
    loop.advanceBy(1s);
    EXPECT_EQ(box.position(), (Point{-5, 1000}));
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the check loses the listeners that the engine holds

TEST_F(Display, AGroupMeasuresItsChildrenAsTheyChange) {
    const Group group = view.group().at(100, 100).setScale(2);
    const Shape box = group.group().rect({0, 0, 10, 10}, {});
    EXPECT_EQ(group.frame(), (Rect{100, 100, 20, 20}));
    box.anchored(anchor::topLeft).setSize({30, 10});
    EXPECT_EQ(group.frame(), (Rect{110, 110, 60, 20}));
}

TEST_F(Display, OnlyWhatHasChangedAndCanBeSeenIsDrawn) {
    const Shape behind = view.rect({0, 0, 100, 100}, {});
    view.rect(stage.visible().above(500), {});
    const Shape lower = view.rect(stage.visible().below(500), {});
    const Shape dot = view.rect({10, 10, 20, 20}, {});
    view.rect({0, 2000, 100, 100}, {});
    EXPECT_EQ(stage.compose(640), stage.visible());
    EXPECT_EQ(stage.frame().size(), 3U);

    behind.moveBy(0, 600);
    dot.setFill(Color::white()).moveBy(0.2F, 0);
    EXPECT_TRUE(stage.compose(640).empty());
    dot.moveBy(30, 0);
    EXPECT_EQ(stage.compose(640), (Rect{10, 10, 50, 20}));
    lower.setAlpha(0.5);
    EXPECT_TRUE(stage.compose(640).contains(behind.frame()));
}

TEST_F(Display, AnOpaquePictureThatFillsItsBoxHidesWhatIsBehindIt) {
    struct Case {
        const char* name;
        std::function<void(const Image&)> style;
        bool hides;
    };
    const Case cases[] = {
        {"stretched", [](const Image&) {}, true},
        {"cut to its box", [](const Image& image) { image.setSize(image.frame().size(), Fit::Cover); }, true},
        {"with transparent pixels", [](const Image& image) { image.setFile("images/home.png"); }, false},
        {"whole in a box of another shape",
         [](const Image& image) { image.setSize(image.frame().size(), Fit::Contain); }, false},
        {"faded", [](const Image& image) { image.setAlpha(0.5); }, false},
        {"tinted through", [](const Image& image) { image.setTint(Color::white().withAlpha(0.5)); }, false},
        {"masked", [](const Image& image) { image.setMask("images/playerMask.png"); }, false},
        {"flipped", [](const Image& image) { image.setScale(-1, 1); }, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Group scene = view.group();
        scene.rect(stage.visible(), {});
        const Image backdrop = scene.image("images/backdrop.jpg").setFrame(stage.visible(), Fit::Stretch);
        one.style(backdrop);
        stage.compose(640);
        EXPECT_EQ(stage.frame().size(), one.hides ? 1U : 2U);
        scene.remove();
        loop.settle();
    }
}

TEST_F(Display, ALayerIsListedAsOnePictureOfItsContentUnmovedUntilThatMovesMuch) {
    const Group layer = view.group();
    const Shape sheet = layer.rect(stage.visible(), Color::white());
    const Group card = layer.group();
    card.rect({100, 100, 200, 100}, Color::black());
    layer.node()->layer = true;
    const auto only = [&]() -> const LayerArt& {
        EXPECT_EQ(stage.frame().size(), 1U);
        return std::get<LayerArt>(stage.frame().at(0).art->content);
    };

    stage.compose(640);
    const auto atRest = only().content;
    EXPECT_EQ(atRest->size(), 2U);
    EXPECT_TRUE(only().opaque);
    layer.at(300, 0).setAlpha(0.5);
    EXPECT_EQ(stage.compose(640), stage.visible());
    EXPECT_EQ(*only().content, *atRest) << "it only moved and faded";
    EXPECT_EQ(stage.frame().at(0).transform, (Transform{1, 0, 0, 1, 300, 0}));
    EXPECT_EQ(stage.frame().at(0).alpha, 0.5F);

    card.moveBy(0, 20);
    stage.compose(640);
    EXPECT_EQ(difference(*atRest, *only().content), (Rect{100, 100, 200, 120}));
    sheet.setFill(Color::black());
    stage.compose(640);
    EXPECT_FALSE(layer.node()->layer) << "all of it changed, so drawing it twice would not pay";
    EXPECT_EQ(stage.frame().size(), 2U);
}

TEST_F(Display, ASpritePlaysItsFramesAndStaysOnTheLast) {
    ImageSheet sheet{.picture = "imageSheets/any.png"};
    for (const float width : {1.F, 2.F, 3.F, 4.F})
        sheet.frames.push_back({.width = width, .height = 1});
    const Sprite sprite = view.sprite(std::make_shared<ImageSheet>(sheet));
    sprite.play({.start = 2, .count = 3, .time = 300ms}, note("ended"));
    loop.advanceBy(150ms);
    EXPECT_EQ(sprite.width(), 3);
    loop.advanceBy(1s);
    EXPECT_EQ(sprite.width(), 4);
    EXPECT_EQ(trace, "ended ");
    EXPECT_EQ(sprite.showFrame(5).width(), 0);
}

} // namespace
} // namespace pikora::test
