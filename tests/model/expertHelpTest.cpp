/*
 * Checks which expert videos, quotes and picks belong to a question and how they are written. The
 * selecting functions return pointers into the feed, so the feed must outlive their results, and
 * the tests compare addresses to tell which element was chosen. The text functions take plain
 * values and cope with absent ones.
 */
#include "model/expertHelp.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using namespace std::chrono_literals;

TEST(ExpertHelp, FeaturesTheLastVideoAndMixesThePublicRestByPriority) {
    // Being public is not needed to be featured: the second video is not public and still wins as
    // the last one labeled for question 2. The mixed list leaves out featured and non-public items
    // and merges videos and quotes by rising priority, 1, 2, 3.
    const PunditFeed feed{.newsVideos = {{.label = "FEATURED", .questionNumber = 2, .isPublic = true},
                                         {.label = "FEATURED", .questionNumber = 2},
                                         {.questionNumber = 2, .isPublic = true, .priority = 2},
                                         {.questionNumber = 2},
                                         {.label = "FEATURED", .questionNumber = 3}},
                          .newsQuotes = {{.questionNumber = 2, .isPublic = true, .priority = 3},
                                         {.questionNumber = 2, .isPublic = true, .priority = 1},
                                         {.questionNumber = 2},
                                         {.questionNumber = 1, .isPublic = true}}};
    EXPECT_EQ(featuredVideo(feed, 2), &feed.newsVideos[1]);
    EXPECT_EQ(featuredVideo(feed, 1), nullptr);
    EXPECT_EQ(expertInsights(feed, 2),
              (std::vector<ExpertInsight>{&feed.newsQuotes[1], &feed.newsVideos[2], &feed.newsQuotes.front()}));
}

TEST(ExpertHelp, ListsTheAnsweredPicksByPriority) {
    // Question numbers start at 1, so question 2 reads the second pick, the one with selection 1.
    // An expert whose lineup is too short or missing is left out, as is the one labeled FEATURED.
    const ExpertLineup lineup{{{.selection = 0}, {.selection = 1}}};
    const PunditFeed feed{.gameExperts = {{.expertUsername = "A", .questionNumber = 2, .priority = 3},
                                          {.expertUsername = "B", .questionNumber = 2, .priority = 1},
                                          {.expertUsername = "A", .questionNumber = 2, .label = "FEATURED"},
                                          {.expertUsername = "A", .questionNumber = 1},
                                          {.expertUsername = "Short", .questionNumber = 2},
                                          {.expertUsername = "Absent", .questionNumber = 2}},
                          .expertLineupByUsername = {{"A", lineup}, {"B", lineup}, {"Short", {}}}};
    const auto picks = expertPicks(feed, 2);
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(picks.size(), 2U);
    EXPECT_EQ(picks[0].expert, &feed.gameExperts[1]);
    EXPECT_EQ(picks[1].expert, &feed.gameExperts.front());
    EXPECT_EQ(picks[0].pick.selection, 1);
}

TEST(ExpertHelp, ShowsThePickedOptionAlone) {
    const std::vector<QuestionOption> cells = {{.value = "1-6"}, {.value = "7-10"}};
    // The side's name is not part of the text even when a side is picked. Option 2 lies past the
    // two cells and gives empty text, like no option at all.
    const QuestionPart margin{.type = "ENTITY_AND_OPTIONS", .selections = {{.name = "Arrows"}, {}}, .options = cells};
    const QuestionPart choice{.type = "OPTIONS", .options = cells};
    EXPECT_EQ(pickedAnswerText(margin, {.selection = 0, .option = 1}), "7-10");
    EXPECT_EQ(pickedAnswerText(choice, {.option = 0}), "1-6");
    EXPECT_EQ(pickedAnswerText(margin, {.selection = 0, .option = 2}), "");
    EXPECT_EQ(pickedAnswerText(choice, {}), "");
}

TEST(ExpertHelp, DropsAnExpertsLastName) {
    // The last word goes only from names of three or more words; two words stay whole. Without a
    // percentage the text uses the first word alone.
    EXPECT_EQ(agreementText(42, "Ann Mae Roe"), "42% SIDE WITH ANN MAE");
    EXPECT_EQ(agreementText(0, "Coach"), "0% SIDE WITH COACH");
    EXPECT_EQ(agreementText(7, "Marlo Quill"), "7% SIDE WITH MARLO QUILL");
    EXPECT_EQ(agreementText({}, "Tessa Varn"), "TESSA'S PICK");
    // A feed may break a name into lines, which the one line under the pick has no room for.
    EXPECT_EQ(agreementText(42, "Ann\nMae\tRoe"), "42% SIDE WITH ANN MAE");
    // The carriage return and line feed together count as one gap between words.
    EXPECT_EQ(agreementText({}, "Tessa\r\nVarn"), "TESSA'S PICK");
}

TEST(ExpertHelp, WritesAClipsTime) {
    // Fractions of a second are cut, so 65.9 seconds show as 1:05. An unknown length drops the
    // slash too.
    EXPECT_EQ(playTimeText(65'900ms, 192s), "1:05 / 3:12");
    EXPECT_EQ(playTimeText(7s, {}), "0:07");
}

} // namespace
} // namespace pikora
