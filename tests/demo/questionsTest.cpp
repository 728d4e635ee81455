#include "demo/questions.h"
#include "demo/scoring.h"

#include <gtest/gtest.h>

namespace pikora::demo {
namespace {

// A question that cannot be answered wrongly leaves the crowd and the invented players nothing to share out, so the
// demo leaves it out rather than stop on it.
TEST(DemoQuestionsTest, AQuestionWithFewerThanTwoKnownChoicesIsLeftOut) {
    const Game game{.id = "g1", .sport = "FOOTBALL", .start = 0, .end = 100};
    const Json rows = Json::parse(R"([
        {"text": "Nothing to pick?", "options": []},
        {"text": "Only one?", "options": ["Yes"]},
        {"text": "Only the picture?", "options": ["picture", "Yes"], "layout": "SINGLE_IMAGE"},
        {"text": "Only one that is known?", "athletes": ["rourke", "nobody"]},
        {"text": "Will it rain?", "options": ["Yes", "No"]},
        {"text": "A picture and two?", "options": ["picture", "Yes", "No"], "layout": "SINGLE_IMAGE"}
    ])");
    const std::vector<Question> questions = questionsFrom(rows, game);
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[0].part.at("description"), "Will it rain?");
    EXPECT_EQ(questions[1].firstChoice, 1);
    EXPECT_EQ(questions[1].endChoice, 3);
    // Those that are left settle in turn over the game as though the others were never there.
    EXPECT_DOUBLE_EQ(questions[0].settlesAt, 0.5);
    EXPECT_DOUBLE_EQ(questions[1].settlesAt, 1);
    for (const Question& question : questions) {
        const auto answer = rightAnswer(question, game.end);
        ASSERT_TRUE(answer);
        EXPECT_GE(answer->choice, question.firstChoice);
        EXPECT_LT(answer->choice, question.endChoice);
    }
}

} // namespace
} // namespace pikora::demo
