// Where a finger turns the pages of a pick screen.
#include "base/lists.h"
#include "base/text.h"
#include "core/screen.h"
#include "engine/director.h"
#include "engine/inspect.h"
#include "scripts/registerScreens.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

QuestionPart matchup() {
    return {.type = "ENTITY_AND_RANGE",
            .selections = {{.athleteId = "arrows"}, {.athleteId = "flares"}},
            .ranges = {{1, 3}, {4}}};
}

/// A question in two parts asks for a value of each team, and has no slider.
QuestionPart teamValue() {
    return {.type = "VALUE_IN_RANGE", .selections = {{.athleteId = "arrows"}, {.athleteId = "flares"}}};
}

TEST(PickScreens, TheStandardScreenTurnsItsPagesHigherUpWhenItsFirstQuestionIsInTwoParts) {
    const struct {
        bool twoParts;
        float height;
        bool turns;
    } cases[] = {{false, 0.5F, true}, {false, 0.25F, false}, {true, 0.25F, true}, {true, 0.5F, false}};
    for (const auto& [twoParts, height, turns] : cases) {
        TestApp test({.token = "t1"});
        registerScreens(test.app.navigation);
        const ContestQuestion first{.parts = twoParts ? std::vector{teamValue(), teamValue()} : std::vector{matchup()}};
        test.data.currentContest =
            std::make_shared<Contest>(Contest{.id = "c1", .questions = {first, {.parts = {matchup()}}}});
        test.app.navigation.gotoScene(screens::lineupSelect);
        test.wait(2s);

        const Rect screen = test.stage.visible();
        const float y = screen.top() + height * screen.height;
        test.stage.touchDown({screen.at(0.9F, 0).x, y});
        for (const float x : {0.7F, 0.5F, 0.3F, 0.1F}) {
            test.wait(16ms);
            test.stage.touchMove({screen.at(x, 0).x, y});
        }
        test.stage.touchUp({screen.at(0.1F, 0).x, y});
        test.wait(1s);
        const bool turned = std::ranges::any_of(test.bridge.callsTo("reportAnalytics"), [](const std::string& call) {
            return contains(call, "nextQuestionSwipe");
        });
        EXPECT_EQ(turned, turns) << "two parts " << twoParts << ", at " << height;
    }
}

// A contest's record may break a driver's name into lines; the name box has a line for each half of it.
TEST(PickScreens, TheRaceScreenWritesEachHalfOfADriversNameOnItsOwnLine) {
    TestApp test({.token = "t1"});
    registerScreens(test.app.navigation);
    QuestionPart driver{.type = "OPTIONS", .options = {{"1-5"}, {"6-DNF"}}};
    driver.metaData.firstName = "Dale\nEarl";
    driver.metaData.lastName = "Rivers\r\n\tJr";
    test.data.currentContest =
        std::make_shared<Contest>(Contest{.id = "race", .league = "NASCAR", .questions = {{.parts = {driver}}}});
    test.app.navigation.gotoScene(screens::lineupSelectNASCAR);
    test.wait(2s);

    std::vector<std::string> texts;
    for (const Sighting& it : inspect(test.app.navigation.director().frontView()))
        if (it.kind == Sighting::Kind::Text)
            texts.push_back(it.label);
    EXPECT_EQ(std::ranges::count(texts, "DALE EARL"), 1);
    EXPECT_EQ(std::ranges::count(texts, "RIVERS JR"), 1);
    EXPECT_TRUE(std::ranges::none_of(texts, [](const std::string& text) {
        return text.find_first_of("\n\t") != std::string::npos;
    })) << join(texts, " | ");
}

// A thumb at the foot of the screen lands somewhat above or beside an arrow; the area reaches a tenth of the screen's
// height and half its width, centred on the arrow, and no further.
TEST(PickScreens, AnArrowTakesATapAnywhereInItsArea) {
    const struct {
        const platform::Device* device;
        /// From the arrow, as shares of the screen's width and height.
        float across;
        float up;
        bool turns;
    } cases[] = {
        {&android, 0.25F, 0.05F, true}, {&android, 0, 0.05F, false}, {&android, 0.25F, 0, false},
        {&ipad, 0.25F, 0.05F, true},    {&ipad, 0, 0.05F, false},
    };
    for (const auto& [device, across, up, turns] : cases) {
        TestApp test({.device = *device, .token = "t1"});
        registerScreens(test.app.navigation);
        test.data.currentContest = std::make_shared<Contest>(
            Contest{.id = "c1", .questions = {{.parts = {matchup()}}, {.parts = {matchup()}}}});
        test.app.navigation.gotoScene(screens::lineupSelect);
        test.wait(2s);

        std::vector<Sighting> arrows = inspect(test.app.navigation.director().frontView());
        std::erase_if(arrows, [](const Sighting& it) { return it.label != "images/iconArrow@3x.png"; });
        ASSERT_EQ(arrows.size(), 2U);
        const Point next = std::ranges::max(arrows, {}, [](const Sighting& it) { return it.frame.x; }).frame.center();
        const Rect screen = test.stage.visible();
        // Just inside the edges that the case names, or just beyond them.
        const float nudge = turns ? 2 : -2;
        const Point finger{next.x - across * screen.width + (across > 0 ? nudge : 0),
                           next.y - up * screen.height + (up > 0 ? nudge : 0)};
        test.stage.touchDown(finger);
        test.stage.touchUp(finger);
        test.wait(1s);
        const bool turned = std::ranges::any_of(test.bridge.callsTo("reportAnalytics"), [](const std::string& call) {
            return contains(call, "nextQuestionButtonSelect");
        });
        EXPECT_EQ(turned, turns) << device->model << " at " << finger.x << ", " << finger.y;
    }
}

} // namespace
} // namespace pikora::test
