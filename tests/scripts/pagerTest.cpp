// The pages of a pager under a finger, as the screen shows them, and the row of dots under the pages.
#include "ui/pager.h"

#include "base/lists.h"
#include "engine/inspect.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

/// The pictures in the frame that stand for a whole group, with where each stands.
std::vector<Rect> placedPictures(Stage& stage) {
    stage.compose(640);
    std::vector<Rect> frames;
    for (const DrawItem& item : stage.frame()) {
        if (std::holds_alternative<LayerArt>(item.art->content))
            frames.push_back(item.frame);
    }
    return frames;
}

TEST(Pager, PagesFollowTheFingerAsPicturesAndComeToRestOnTheNext) {
    TestApp test;
    const Rect frame{0, 0, 640, 1140};
    int shown = 0;
    const ui::Pager pager(test.stage.scenes(), frame, {.pageCount = 3, .onChange = [&](int page) { shown = page; }});
    for (int index = 0; index < pager.pageCount(); ++index) {
        // A card with words on it: drawn as its parts, it would blend them in every frame.
        const Group page = pager.page(index);
        page.roundedRect({40, 200, 560, 700}, 24, Color::white());
        page.text("PAGE", {.size = 60, .color = Color::black()}).at(320, 300);
        page.rect({80, 400, 480, 300}, Color::black().withAlpha(0.5F));
    }
    placedPictures(test.stage);

    test.stage.touchDown({500, 600});
    std::vector<Rect> during;
    for (const float x : {470.F, 420.F, 370.F, 320.F, 260.F}) {
        test.stage.touchMove({x, 600});
        test.wait(Animator::frameTime);
        during = placedPictures(test.stage);
    }
    // The finger has gone 240 to the left: the first page and the next one show, each as one picture.
    ASSERT_EQ(during.size(), 2U);
    EXPECT_EQ(during[0].x, 40 - 240);
    EXPECT_EQ(during[1].x, 40 + 640 - 240);

    test.stage.touchUp({260, 600});
    test.wait(1s);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pager.current(), 1);
    EXPECT_EQ(pager.page(1).frame().x, 0);
    EXPECT_EQ(pager.page(0).frame().x, -640);
}

TEST(PageDots, StandOneAndAHalfOfTheirWidthsApartAroundTheirOriginWithTheSelectedOneClosed) {
    const struct {
        int count;
        float maxWidth;
    } cases[] = {{1, 400}, {6, 400}, {40, 400}, {6, 100}};
    for (const auto& [count, maxWidth] : cases) {
        TestApp test;
        const Point origin{320, 1098};
        const ui::PageDots dots(test.stage.scenes(), count, ui::color::slate, maxWidth);
        dots.at(origin);
        dots.select(count - 1);

        std::vector<Sighting> shown = inspect(test.stage.scenes());
        std::erase_if(shown, [](const Sighting& it) { return it.kind != Sighting::Kind::Picture; });
        std::ranges::sort(shown, {}, [](const Sighting& it) { return it.frame.centerX(); });
        ASSERT_EQ(countOf(shown), count) << "one bubble of each pair shows";
        const float width = shown.front().frame.width;
        const float span = shown.back().frame.right() - shown.front().frame.left();
        EXPECT_LE(span, maxWidth) << count << " dots";
        EXPECT_NEAR((shown.front().frame.centerX() + shown.back().frame.centerX()) / 2, origin.x, 0.01F);
        for (int index = 0; index < count; ++index) {
            const Rect frame = shown[index].frame;
            EXPECT_FLOAT_EQ(frame.width, width);
            EXPECT_FLOAT_EQ(frame.centerY(), origin.y);
            if (index > 0) {
                EXPECT_NEAR(frame.centerX() - shown[index - 1].frame.centerX(), 1.5F * width, 0.01F)
                    << count << " dots";
            }
            EXPECT_EQ(shown[index].label,
                      index == count - 1 ? "images/pageBubbleClosed@3x.png" : "images/pageBubbleOpen@3x.png");
        }
    }
}

} // namespace
} // namespace pikora::test
