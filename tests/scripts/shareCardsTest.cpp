// What the share cards draw of the picks.
#include "ui/shareCards.h"
#include "base/lists.h"
#include "engine/inspect.h"
#include "engine/stage.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

TEST(ShareCards, AQuestionLeftOpenShowsNoTeamOnTheStandardCard) {
    TestApp test;
    const QuestionPart matchup{.type = "ENTITY_AND_RANGE",
                               .selections = {{.athleteId = "arrows", .abbr = "ARC"}, {.athleteId = "flares"}},
                               .ranges = {{1, 3}}};
    test.data.currentContest = std::make_shared<Contest>(
        Contest{.id = "c1", .questions = {{.parts = {matchup}}, {.parts = {matchup}}, {.parts = {matchup}}}});
    test.data.storedAnswers = StoredAnswers{
        {.questionNumber = 1, .parts = {{.type = "ENTITY_AND_RANGE", .selection = 0, .rangeSelection = 0}}},
        {.questionNumber = 2, .parts = {{.type = "ENTITY_AND_RANGE", .selection = 2, .rangeSelection = 0}}},
        {.questionNumber = 3, .parts = {{.type = "ENTITY_AND_RANGE", .selection = 1, .rangeSelection = 0}}}};
    createShareScreenshot(test.app);

    const auto sightings = inspect(test.stage.offscreen());
    const auto plates = std::ranges::count_if(sightings, [](const Sighting& it) { return it.label == "ARC"; });
    const auto logos =
        std::ranges::count_if(sightings, [](const Sighting& it) { return it.label == "images/placeholderImage.png"; });
    EXPECT_EQ(plates, 3);
    EXPECT_EQ(logos, 2);
}

} // namespace
} // namespace pikora::test
