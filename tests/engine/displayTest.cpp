/*
 * Builds small trees of groups, shapes, texts and lists on the fixture's stage, and checks how
 * long objects and their work live, how they are measured and what a frame lists for drawing. The
 * drawing tests change the tree, call compose, which returns the area that changed, and then read
 * the stage's frame. Each compose is compared with the one before, so how often it is called is
 * part of a test. An item holding LayerArt is a whole group drawn as one picture; the others are
 * single parts. Running the loop's idle work fills the renderer's prepared list with what is made
 * ready ahead.
 */
#include "engine/node.h"
#include "engine/scrollView.h"
#include "engine/stageFixture.h"

namespace pikora::test {
namespace {

using Display = StageFixture;

// The label goes because the group above it is removed, not by a call of its own. Setters on a
// dead handle must still return something to chain on, and so must an image asked of a removed
// group. Neither the timer nor the animation may note anything afterwards.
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
    // Starts after 100 ms and lasts 101, so it ends at 201 ms: nothing is noted at 200, and "done"
    // comes with the next millisecond. It takes over x alone, which is why y still reaches 1000 by
    // the first animation while x stays at -5.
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
    // The box's position is its middle, (5, 5), until the anchor changes; then its top left corner
    // lies there. At twice the size that is 10 from the group's origin, hence 110, and 30 by 10
    // becomes 60 by 20. An unnamed group lies between, so the change has to pass up through two
    // levels.
    box.anchored(anchor::topLeft).setSize({30, 10});
    EXPECT_EQ(group.frame(), (Rect{110, 110, 60, 20}));
}

// Five shapes are made and three are listed: the first is covered by the two halves together, and
// the last lies below the screen.
TEST_F(Display, OnlyWhatHasChangedAndCanBeSeenIsDrawn) {
    const Shape behind = view.rect({0, 0, 100, 100}, {});
    view.rect(stage.visible().above(500), {});
    const Shape lower = view.rect(stage.visible().below(500), {});
    const Shape dot = view.rect({10, 10, 20, 20}, {});
    view.rect({0, 2000, 100, 100}, {});
    EXPECT_EQ(stage.compose(640), stage.visible());
    EXPECT_EQ(stage.frame().size(), 3U);

    // Still covered after the move, now by the lower half alone, so it causes no drawing.
    behind.moveBy(0, 600);
    // White is what the dot had by default, and a shift of 0.2 is less than a pixel at this width,
    // so the frame looks the same.
    dot.setFill(Color::white()).moveBy(0.2F, 0);
    EXPECT_TRUE(stage.compose(640).empty());
    dot.moveBy(30, 0);
    // The area takes in the old place, 10 to 30 across, and the new one, 40 to 60, which makes it
    // 50 wide.
    EXPECT_EQ(stage.compose(640), (Rect{10, 10, 50, 20}));
    // A half that is seen through no longer hides the shape behind it, so that one is listed again
    // and makes four. The dot then drops out, as 0.001 is below one step in 255, and three remain.
    lower.setAlpha(0.5);
    EXPECT_TRUE(stage.compose(640).contains(behind.frame()));
    dot.setAlpha(0.001F);
    stage.compose(640);
    EXPECT_EQ(stage.frame().size(), 3U) << "less than a step of blending from nothing is not drawn";
}

TEST_F(Display, WhatChangesInTwoPlacesApartIsTwoPartsAndNotAllBetweenThem) {
    const Shape clock = view.rect({10, 10, 20, 20}, Color::white());
    view.rect({0, 100, 300, 300}, Color::black());
    const Shape badge = view.rect({10, 500, 20, 20}, Color::white());
    stage.compose(640);
    clock.setFill(Color::hex(0xFF0000));
    badge.setFill(Color::hex(0xFF0000));
    const Rect changed = stage.compose(640);
    ASSERT_EQ(stage.changedParts().size(), 2U);
    const Rect& one = stage.changedParts()[0];
    const Rect& other = stage.changedParts()[1];
    EXPECT_EQ(one.united(other), changed);
    EXPECT_FALSE(one.intersects(other));
    // The two squares cover about 800 between them, while the box around both is 20 by 510, or
    // 10,200.
    EXPECT_LT(one.width * one.height + other.width * other.height, changed.width * changed.height / 4);

    badge.moveBy(0, 10);
    const Rect moved = stage.compose(640);
    EXPECT_EQ(stage.changedParts(), std::vector{moved}) << "one change is one part";
    clock.setFill(Color::white());
    // The clock changes in the same frame, far from this new shape. Parts are told apart only
    // while the number of items stays the same.
    view.rect({200, 500, 20, 20}, Color::white());
    const Rect grown = stage.compose(640);
    EXPECT_EQ(stage.changedParts(), std::vector{grown}) << "a frame of more items is one part";
}

// Each card lists as three items: its background, the sheet as one picture and the title. The
// sheet is marked as a layer by hand on its node.
TEST_F(Display, WhatIsBuiltAnewAlikeIsNotDrawnAgainAndKeepsTheArtsThatWereDrawn) {
    const auto build = [&](const std::string& prize) {
        const Group card = view.group();
        card.rect({0, 0, 300, 200}, Color::white());
        const Group sheet = card.group();
        sheet.rect({20, 20, 100, 50}, Color::black());
        sheet.text(prize, {}).at(70, 45);
        sheet.node()->layer = true;
        card.text("Prize", {}).at(150, 150);
        return card;
    };
    Group card = build("$100");
    stage.compose(640);
    const DisplayList drawn = stage.frame();
    ASSERT_EQ(drawn.size(), 3U);
    ASSERT_TRUE(std::holds_alternative<LayerArt>(drawn[1].art->content));
    // No frame is composed between the removal and the rebuilding, so the new card is compared
    // directly with the one last drawn.
    card.remove();
    card = build("$100");
    EXPECT_TRUE(stage.compose(640).empty()) << "it looks as it did";
    EXPECT_EQ(stage.frame().at(0).art, drawn[0].art) << "the painter keeps pixels for the arts it drew";
    EXPECT_EQ(stage.frame().at(2).art, drawn[2].art);
    EXPECT_NE(std::get<LayerArt>(stage.frame().at(1).art->content).id, std::get<LayerArt>(drawn[1].art->content).id)
        << "a layer keeps its name, for the painter to take the picture of the one it looks as";
    card.remove();
    card = build("$200");
    EXPECT_TRUE(stage.compose(640).contains({20, 20, 100, 50}));
    EXPECT_NE(stage.frame().at(1).art, drawn[1].art);
}

TEST_F(Display, AnOpaquePictureThatFillsItsBoxHidesWhatIsBehindIt) {
    // Each style alters one thing about a picture that would otherwise hide the shape behind it;
    // the first alters nothing and is the measure for the rest. If the picture hides the shape,
    // one item is listed, otherwise two.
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
        {"less than a step of blending from full strength", [](const Image& image) { image.setAlpha(0.999F); }, true},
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
        // Takes the case's objects off the stage, and settling ends the turn, so that the next
        // case counts its own items alone.
        scene.remove();
        loop.settle();
    }
}

TEST_F(Display, ALayerIsListedAsOnePictureOfItsContentUnmovedUntilThatMovesMuchAtFullStrength) {
    const Group layer = view.group();
    const Shape sheet = layer.rect(stage.visible(), Color::white());
    const Group card = layer.group();
    card.rect({100, 100, 200, 100}, Color::black());
    layer.node()->layer = true;
    // The reference points into the current frame, so ask again after each compose. What is to be
    // compared later is kept by copying the content pointer, as for the picture at rest.
    const auto only = [&]() -> const LayerArt& {
        EXPECT_EQ(stage.frame().size(), 1U);
        return std::get<LayerArt>(stage.frame().at(0).art->content);
    };

    stage.compose(640);
    const auto atRest = only().content;
    EXPECT_EQ(atRest->size(), 2U);
    EXPECT_TRUE(only().opaque);
    // The content is kept in the layer's own coordinates: moving and fading change only the item's
    // transform and alpha, and the picture can be used again.
    layer.at(300, 0).setAlpha(0.5);
    EXPECT_EQ(stage.compose(640), stage.visible());
    EXPECT_EQ(*only().content, *atRest) << "it only moved and faded";
    EXPECT_EQ(stage.frame().at(0).transform, (Transform{1, 0, 0, 1, 300, 0}));
    EXPECT_EQ(stage.frame().at(0).alpha, 0.5F);

    card.moveBy(0, 20);
    stage.compose(640);
    // The card covered 100 to 200 down and now covers 120 to 220, so 120 in height differs. The
    // untouched sheet adds nothing.
    EXPECT_EQ(difference(*atRest, *only().content), (Rect{100, 100, 200, 120}));
    sheet.setFill(Color::black());
    stage.compose(640);
    EXPECT_TRUE(layer.node()->layer) << "while it fades, its parts drawn one by one would show through each other";
    EXPECT_NE(*only().content, *atRest);
    // Only at full strength may compose take the layer apart, which it does by clearing the flag
    // on the node; the sheet and the card are then listed one by one.
    layer.setAlpha(1);
    sheet.setFill(Color::white());
    stage.compose(640);
    EXPECT_FALSE(layer.node()->layer) << "all of it changed, so drawing it twice would not pay";
    EXPECT_EQ(stage.frame().size(), 2U);
}

TEST_F(Display, AScreenAboutToSlideOrFadeInIsListedAheadAsThePictureItsFramesWillShow) {
    const Group coming = view.group();
    coming.rect(stage.visible(), Color::white());
    coming.rect({100, 100, 200, 100}, Color::black());
    coming.node()->layer = true;
    const Rect screen{0, 0, 640, 1140};
    const auto ahead = [&] { return flattenAhead(*view.node(), Transform(), screen); };

    // Out of sight beside the screen, faded out wholly, and further away than a screenful.
    struct Case {
        Point at;
        float alpha;
        std::size_t listed;
    };
    // The last pose starts 760 beyond the right edge, more than the screen's 640, so it is not
    // listed. The first two begin exactly at an edge, and the third is in place but invisible.
    for (const Case& pose : {Case{{640, 0}, 1, 1}, Case{{0, 1140}, 1, 1}, Case{{0, 0}, 0, 1}, Case{{1400, 0}, 1, 0}}) {
        SCOPED_TRACE(pose.at.x + pose.at.y + pose.alpha);
        coming.at(pose.at.x, pose.at.y).setAlpha(pose.alpha);
        const DisplayList listed = ahead();
        ASSERT_EQ(listed.size(), pose.listed);
        // The stored content is what later frames compare with, so a listing made ahead must not
        // write to it.
        EXPECT_EQ(coming.node()->layerContent, nullptr) << "listing ahead leaves the layer as it was";
        if (listed.empty())
            continue;
        // Brings the screen into view as in the middle of a fade, so that the frame's own picture
        // can be held against the one listed ahead.
        coming.at(0, 0).setAlpha(0.5F);
        stage.compose(640);
        ASSERT_EQ(stage.frame().size(), 1U);
        const auto& shown = std::get<LayerArt>(stage.frame()[0].art->content);
        const auto& made = std::get<LayerArt>(listed[0].art->content);
        EXPECT_EQ(made.id, shown.id);
        EXPECT_EQ(listed[0].art->size, stage.frame()[0].art->size);
        EXPECT_EQ(*made.content, *shown.content) << "the picture made ahead is the one the frame shows";
        // Composing has stored content in the layer. Dropping it lets the next pose begin as one
        // that was never drawn.
        coming.node()->layerContent.reset();
    }
}

/// The pictures of a list's pieces in the frame, top to bottom.
std::vector<DrawItem> piecesIn(const DisplayList& frame) {
    // The items are copied, so the pieces of one frame can still be compared after the next has
    // been composed.
    std::vector<DrawItem> pieces;
    std::ranges::copy_if(frame, std::back_inserter(pieces),
                         [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); });
    return pieces;
}

TEST_F(Display, EachPieceOfAListIsOnePictureThatAScrollOnlyPlaces) {
    view.rect(stage.visible(), Color::black());
    const ScrollView list = ScrollView::create(view, {0, 100, 640, 800});
    std::vector<Text> clocks;
    for (int row = 0; row < 10; ++row) {
        // Cards are 280 tall and 300 apart: the first three span 10 to 290, 310 to 590 and 610 to
        // 890, so three touch the list's 800.
        const Group card = list.content().group().at(320, 150 + static_cast<float>(row) * 300);
        card.roundedRect({-300, -140, 600, 280}, 20, Color::white()).setShadow({.blur = 8, .offsetY = 4});
        clocks.push_back(card.text("4:59", {.color = Color::black()}));
    }
    stage.compose(640);
    EXPECT_EQ(piecesIn(stage.frame()).size(), 0U) << "what shows for the first time, unready, is drawn as its parts";
    stage.compose(640);
    const auto atRest = piecesIn(stage.frame());
    ASSERT_EQ(atRest.size(), 3U);

    list.scrollTo(10.4F);
    const Rect scrolled = stage.compose(640);
    EXPECT_TRUE(Rect(0, 100, 640, 800).contains(scrolled)) << "nothing around the list is drawn again";
    const auto moved = piecesIn(stage.frame());
    ASSERT_EQ(moved.size(), 3U);
    for (std::size_t piece = 0; piece < moved.size(); ++piece) {
        EXPECT_EQ(moved[piece].art, atRest[piece].art) << "the same picture";
        // A scroll of 10.4 moves the pictures by 10; a fraction of a pixel would need them to be
        // resampled.
        EXPECT_EQ(moved[piece].transform.ty, atRest[piece].transform.ty - 10) << "placed on whole pixels";
    }

    clocks[1].setText("4:58");
    const Rect ticked = stage.compose(640);
    EXPECT_TRUE(moved[1].frame.contains(ticked));
    EXPECT_LT(ticked.height, 60) << "only the clock is drawn again";

    loop.runIdle();
    // The view ends at 810 and the list is 800 tall, so cards starting by 1610 are made ready. The
    // fourth to sixth start at 910, 1210 and 1510, the seventh only at 1810.
    EXPECT_EQ(piecesIn(renderer.prepared).size(), 6U) << "those in view, and those a screenful or less below it";
    EXPECT_EQ(renderer.prepared.size(), 6U);
    list.scrollTo(600);
    stage.compose(640);
    // The view is now 600 to 1400, which the third to fifth cards reach. The other is the second,
    // which ends at 590 but whose shadow, blurred by 8 and lowered by 4, goes past 600.
    EXPECT_EQ(piecesIn(stage.frame()).size(), 4U) << "those that were made ready are pictures at once";
}

TEST_F(Display, AListsPieceIsDrawnAsItsPartsWhenItIsLargerThanTheScreenOrFewOrChangesMuch) {
    const ScrollView list = ScrollView::create(view, stage.visible());
    // With 20 rows of 100 each, the form is taller than the screen, so its rows become the pieces
    // instead of the form as a whole.
    const Group form = list.content().group();
    for (int row = 0; row < 20; ++row) {
        const Group line = form.group().at(0, static_cast<float>(row) * 100);
        line.rect({0, 0, 640, 90}, Color::white());
        line.text("Name", {.color = Color::black()}).at(320, 45);
    }
    const Group growing = list.content().group().at(0, 2000);
    const Shape bar = growing.rect({0, 0, 640, 90}, Color::white());
    growing.text("Name", {.color = Color::black()}).at(320, 45);
    list.content().group().at(20, 2095).text("Player1", {.align = Align::Left});
    list.scrollTo(list.maxOffset());
    stage.compose(640);
    stage.compose(640);
    // Scrolled to its end, the view begins within the tenth row, which leaves rows ten to twenty
    // in sight.
    EXPECT_EQ(piecesIn(stage.frame()).size(), 12U) << "the form's 11 rows in view, and the bar";
    EXPECT_TRUE(std::holds_alternative<TextArt>(stage.frame().back().art->content)) << "a word on nothing is itself";

    // Growing from 90 to 200 changes most of the piece, so a new picture of it would cost more
    // than drawing the bar and its word.
    bar.setFrame({0, 0, 640, 200});
    stage.compose(640);
    EXPECT_EQ(piecesIn(stage.frame()).size(), 11U) << "the bar is drawn as it is";
    // And is one picture again once it is still, in a frame that the stage asks for: a window would otherwise go on
    // showing its parts where the frame lists its picture.
    int frames = 0;
    Lifetime watching;
    stage.changed.subscribe({watching, [&] { ++frames; }});
    loop.advanceBy(Animator::frameTime);
    EXPECT_EQ(frames, 1);
    stage.compose(640);
    EXPECT_EQ(piecesIn(stage.frame()).size(), 12U);
    loop.advanceBy(10 * Animator::frameTime);
    EXPECT_EQ(frames, 1) << "at rest, it asks for no more";
}

TEST_F(Display, OfGroupsThatMoveWithinEachOtherTheOneThatMovesAsOneIsMadeReadyAhead) {
    view.rect(stage.visible(), Color::black());
    // A sheet that slides sideways, and within it a page that rises: the sheet's content changes in every frame.
    const Group sheet = view.group().setClip(stage.visible());
    sheet.rect(stage.visible(), Color::white().withAlpha(0.5F));
    const Group page = sheet.group().at(0, 600);
    page.rect({0, 0, 640, 1140}, Color::white());
    page.text("LEADERBOARD", {.color = Color::black()}).at(320, 60);
    const auto idsIn = [](const DisplayList& list) {
        std::vector<std::uintptr_t> ids;
        for (const DrawItem& item : list) {
            if (const auto* layer = std::get_if<LayerArt>(&item.art->content))
                ids.push_back(layer->id);
        }
        return ids;
    };
    // A layer's id is the address of its node, which lets a picture in a list be matched to the
    // group it shows.
    const auto pageId = reinterpret_cast<std::uintptr_t>(page.node());
    stage.compose(640);
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        sheet.at(static_cast<float>(frame) * 40.5F, 0);
        // The page moves inside the sheet while the sheet moves too. A picture of the sheet would
        // have to be made anew for each frame, whereas the page's own content stays the same.
        page.at(0, 600 - static_cast<float>(frame) * 150.5F);
        stage.compose(640);
        loop.runIdle();
        // When it first moves, nothing yet says that the sheet's content changes.
        if (frame > 1) {
            EXPECT_EQ(idsIn(renderer.prepared), std::vector{pageId}) << "the sheet is listed as what it holds";
            EXPECT_EQ(idsIn(stage.frame()), std::vector{pageId});
        }
    }
}

TEST_F(Display, AGroupThatMovesIsOnePictureUnlessItFadesAsItMoves) {
    view.rect(stage.visible(), Color::black());
    const Group card = view.group();
    card.roundedRect({40, 200, 300, 200}, 20, Color::white());
    card.text("4:59", {.color = Color::black()}).at(190, 300);
    const auto pictures = [&] {
        return std::ranges::count_if(
            stage.frame(), [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); });
    };
    stage.compose(640);
    for (const float alpha : {1.F, 0.5F}) {
        SCOPED_TRACE(alpha);
        card.setAlpha(alpha);
        // Movement shows only as a difference between frames, so several are composed before the
        // pictures are counted.
        for (int frame = 1; frame <= 3; ++frame) {
            card.at(static_cast<float>(frame) * 30, 0);
            stage.compose(640);
        }
        EXPECT_EQ(pictures(), alpha < 1 ? 0 : 1) << "a picture at half strength would hide its card behind its text";
    }
}

TEST_F(Display, WhatSlidesOnTopOfALayerAndChangesMuchIsListedAsItsParts) {
    const Group screen = view.group();
    screen.rect({0, 0, 640, 200}, Color::white());
    const Group page = screen.group().at(0, 900);
    const Shape sheet = page.rect({0, 0, 640, 100}, Color::white());
    page.text("LEADERBOARD", {.color = Color::black()}).at(320, 60);
    screen.node()->layer = true;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        screen.at(static_cast<float>(frame) * 20, 0);
        // From frame to frame the page rises through 800, 700, 600 and 500 while its sheet grows
        // through 300, 500, 700 and 900, so it both moves and changes much.
        page.at(0, 900 - static_cast<float>(frame) * 100);
        sheet.setFrame({0, 0, 640, 100 + static_cast<float>(frame) * 200});
        stage.compose(640);
        const auto pages = std::ranges::count_if(stage.frame(), [&](const DrawItem& item) {
            const auto* layer = std::get_if<LayerArt>(&item.art->content);
            return layer && layer->id == reinterpret_cast<std::uintptr_t>(page.node());
        });
        EXPECT_EQ(pages, 0) << "drawn into a picture and from it, it would be drawn twice";
        // Until the page has moved, nothing says that it does.
        if (frame > 1) {
            EXPECT_EQ(stage.frame().size(), 3U) << "the screen's picture, and the page's sheet and title";
        }
    }
}

/// The texts that the list names, by what they say.
std::map<std::string, DrawItem> textsIn(const DisplayList& list) {
    // Where a text occurs twice, the first item listed is kept, so the texts that a test looks up
    // should differ.
    std::map<std::string, DrawItem> texts;
    for (const DrawItem& item : list) {
        if (const auto* text = std::get_if<TextArt>(&item.art->content))
            texts.emplace(text->text, item);
    }
    return texts;
}

TEST_F(Display, WhatIsDrawnAsItsPartsIsListedAheadAsTheFrameThatShowsItWillListIt) {
    // Rows of a word each, on nothing, which are quicker drawn as they are than as pictures.
    const ScrollView list = ScrollView::create(view, {0, 200, 640, 800});
    for (int row = 0; row < 40; ++row)
        list.content().group().at(0, static_cast<float>(row) * 100).text(concat("Row ", row), {}).at(320, 50);
    // A card that rolls up into a band from beneath its lower edge.
    const Group band = view.group().setClip({0, 0, 640, 120});
    // Starts right at the band's lower edge, so the band's clip hides it entirely. Its word is at
    // 200 down at first and ends at 80, inside the 120 that show.
    const Group card = band.group().at(0, 120);
    card.text("Cacti", {}).at(100, 80);
    card.animate({.time = 250ms, .y = 0});
    stage.compose(640);
    // Gives the card a second frame in a new place, before the idle work lists what is coming.
    loop.advanceBy(16ms);
    stage.compose(640);
    EXPECT_FALSE(textsIn(stage.frame()).contains("Cacti")) << "beneath the band's edge";
    loop.runIdle();

    const auto ahead = textsIn(renderer.prepared);
    // The rows at both ends of each range: 0 and 7 bound the 800 in view, 8 and 15 the next 800.
    // Row 18 starts at 1800, beyond both.
    for (const int row : {0, 7, 8, 15})
        EXPECT_TRUE(ahead.contains(concat("Row ", row))) << row << ": in view, or a listful or less below it";
    EXPECT_FALSE(ahead.contains("Row 18")) << "further away";
    ASSERT_TRUE(ahead.contains("Cacti")) << "the card that moves in";

    list.scrollTo(1200);
    // Enough for the rest of the card's 250 ms, so it has arrived. After the scroll the list shows
    // 1200 to 2000, which includes row 15.
    loop.advanceBy(300ms);
    stage.compose(640);
    const auto shown = textsIn(stage.frame());
    for (const std::string text : {"Row 15", "Cacti"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(shown.contains(text));
        EXPECT_EQ(shown.at(text).art, ahead.at(text).art);
        EXPECT_EQ(shown.at(text).frame.size(), ahead.at(text).frame.size()) << "at the size it was made ready for";
    }
}

// Movement has to be judged by a group's place within its parent. On the screen the rows' left
// edge goes from 180 to 160 as the scale rises from 0.7 to 0.8, yet within the card it stays at
// -200.
TEST_F(Display, WhatStaysInItsPlaceWithinAGroupThatGrowsIsNotTakenForMoving) {
    // A card that pops up: everything on it grows with it, and only the badge slides across it.
    const Group card = view.group().at(320, 570);
    std::vector<Group> rows;
    for (int row = 0; row < 3; ++row) {
        rows.push_back(card.group().at(-200, static_cast<float>(row) * 100 - 150));
        rows.back().rect({0, 0, 400, 80}, Color::white());
        rows.back().text("ROW", {.color = Color::black()}).at(200, 40);
    }
    const Group badge = card.group().at(-100, 200);
    badge.rect({0, 0, 60, 60}, Color::white());
    stage.compose(640);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        card.setScale(0.6F + static_cast<float>(frame) * 0.1F);
        badge.at(-100 + static_cast<float>(frame) * 30, 200);
        stage.compose(640);
        for (const Group& row : rows)
            EXPECT_FALSE(row.node()->movingAsOne) << "it would be listed again as a picture of all it holds, in vain";
        EXPECT_TRUE(badge.node()->movingAsOne);
    }
}

TEST_F(Display, APieceOfFewPartsIsTakenApartSoThatAPanelInItIsOnePicture) {
    const ScrollView list = ScrollView::create(view, stage.visible());
    // A title, a line far below it and, between them, a panel with its own words on it.
    const Group landing = list.content().group();
    landing.text("REWARDS", {.color = Color::black()}).at(320, 40);
    const Group panel = landing.group().at(0, 400);
    panel.roundedRect({40, 0, 560, 120}, 16, Color::white());
    panel.text("DAY 1", {.color = Color::black()}).at(120, 60);
    panel.text("DAY 2", {.color = Color::black()}).at(320, 60);
    landing.text("Terms apply", {.color = Color::black()}).at(320, 900);
    stage.compose(640);
    // The idle work makes the panel's picture, so the frame after the scroll can list it at once.
    loop.runIdle();
    list.scrollTo(10);
    stage.compose(640);
    const auto shown = piecesIn(stage.frame());
    ASSERT_EQ(shown.size(), 1U) << "the panel, whose words lie on it";
    EXPECT_EQ(std::get<LayerArt>(shown[0].art->content).id, reinterpret_cast<std::uintptr_t>(panel.node()));
    EXPECT_EQ(stage.frame().size(), 3U) << "and the two lines, each as it is";
}

TEST_F(Display, ASpritePlaysItsFramesAndStaysOnTheLast) {
    ImageSheet sheet{.picture = "imageSheets/any.png"};
    // Each frame has a width of its own, so the sprite's width tells which one is showing.
    for (const float width : {1.F, 2.F, 3.F, 4.F})
        sheet.frames.push_back({.width = width, .height = 1});
    const Sprite sprite = view.sprite(std::make_shared<ImageSheet>(sheet));
    // Frames are counted from 1, so this plays the widths 2, 3 and 4 for 100 ms each, and 150 ms
    // falls in the second. Afterwards the last one stays, and "ended" is noted once.
    sprite.play({.start = 2, .count = 3, .time = 300ms}, note("ended"));
    loop.advanceBy(150ms);
    EXPECT_EQ(sprite.width(), 3);
    loop.advanceBy(1s);
    EXPECT_EQ(sprite.width(), 4);
    EXPECT_EQ(trace, "ended ");
    // The sheet has four frames; asking for a fifth leaves the sprite without a width.
    EXPECT_EQ(sprite.showFrame(5).width(), 0);
}

} // namespace
} // namespace pikora::test
