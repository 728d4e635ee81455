/*
 * Compares other players' picks with the settled answers in the user's entry, then checks how
 * players are sorted and named. Game supplies one ready question, and each test changes its part
 * or its truth before asking for a result, while picking() makes a player with a single answer.
 * The last test needs no question and works on lists of players and friends.
 */
#include "model/comparison.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

using Choice = ComparedQuestion::Choice;
using Names = std::vector<std::string>;

/// One question between two teams, which the second has won in the last band.
struct Game {
    // part() and truth() can be used here because the members below already start with one
    // question and one part, and members are initialized before the constructor's body runs.
    Game() {
        part().selections = {{.athleteId = "h", .preferredName = "Otters"},
                             {.athleteId = "a", .preferredName = "Owls"}};
        // The last band has no upper end and is written "11+".
        part().ranges = {{1, 3}, {4, 6}, {7, 10}, {11, {}}};
        part().options = {{"1-5"}, {"6-10"}};
        truth().correctSelection = 1;
        truth().correctRangeSelection = 3;
        truth().correctOptions = {1};
        truth().correctSelectionPoints = 3;
        truth().correctRangePoints = 2;
    }

    QuestionPart& part() { return contest.questions[0].parts[0]; }
    EntryAnswerPart& truth() { return entry.answers[0].parts[0]; }
    ComparedQuestion question() const { return {contest, entry, 0}; }

    Contest contest{.questions = {{.parts = {QuestionPart()}}}};
    EntrySlip entry{.answers = {{.parts = {EntryAnswerPart()}}}};
};

// right is the mark that comes with the player's row, and stays empty while there is none.
LiveParticipant picking(PlayerPick pick, std::optional<bool> right = {}) {
    return {{}, 0, {right}, {pick}};
}

Names idsOf(const auto& people) {
    Names ids;
    for (const Person& person : people)
        ids.push_back(person.uuid);
    return ids;
}

TEST(Comparison, ATeamPickIsJudgedByTheUsersEntry) {
    const Game game;
    // Team and margin earn their points separately, so the right team with the wrong band keeps 3.
    // The right band with the wrong team earns nothing.
    const struct {
        int selection;
        int range;
        const char* margin;
        Verdict verdict;
    } cases[] = {{1, 3, "11+", {true, true, 3, 2}}, {1, 2, "7-10", {true, false, 3, 0}}, {0, 3, "11+", {}}};
    for (const auto& [selection, range, margin, verdict] : cases) {
        const MarginPick pick = game.question().teamPick(picking({selection, range})).value();
        EXPECT_EQ(pick.team.value().athleteId, selection == 0 ? "h" : "a");
        EXPECT_EQ(pick.margin, margin);
        EXPECT_EQ(pick.verdict, verdict);
    }
    // No answer, an empty pick, an unknown team and a negative band each give no pick at all,
    // instead of reading outside the lists.
    for (const LiveParticipant& player : {LiveParticipant(), picking({}), picking({5, 0}), picking({1, -1})})
        EXPECT_FALSE(game.question().teamPick(player));
}

TEST(Comparison, AFreeFormPickIsWrittenByTheKindOfItsQuestion) {
    // The measure decides how team and option are joined: none gives "win by", an unknown one a
    // comma, and "YARDS" adds its unit in lower case.
    const struct {
        const char* type;
        const char* measure;
        PlayerPick pick;
        std::optional<std::string> text;
    } cases[] = {
        {partType::options, "", {.option = 1}, "6-10"},
        {partType::options, "", {.option = 2}, {}},
        {partType::entityAndOptions, "", {.selection = 0, .option = 0}, "Otters win by 1-5"},
        {partType::entityAndOptions, "UNKNOWN", {.selection = 1, .option = 0}, "Owls, 1-5"},
        {partType::entityAndOptions, "YARDS", {.selection = 1, .option = 1}, "Owls, 6-10 yards"},
        {partType::entityAndOptions, "SCORE", {.selection = 2}, "TIE"},
        {partType::entityAndOptions, "SCORE", {.selection = 3, .option = 0}, {}},
    };
    for (const auto& [type, measure, pick, text] : cases) {
        Game game;
        game.part().type = type;
        game.part().metaData.type = measure;
        // Adds a third selection without a name. Picking it, at index 2, reads "TIE", while index
        // 3 is still out of range.
        game.part().selections.emplace_back();
        const auto choice = game.question().choice(picking(pick));
        EXPECT_EQ(choice ? std::optional(choice->text) : std::nullopt, text);
    }
}

TEST(Comparison, MarksAndTheAnswerWaitForTheQuestionToBeSettled) {
    Game game;
    const LiveParticipant right = picking({.option = 0}, true);
    EXPECT_EQ(game.question().position(right), (Choice{"Position 1-5", true}));
    // Once the question is settled, a player without a mark counts as wrong.
    EXPECT_EQ(game.question().choice(picking({.option = 0})), (Choice{"1-5", false}));
    EXPECT_EQ(game.question().correctAnswer(), "6-10");

    // The question is settled but has no right answer to show: the player's mark stays, and
    // correctAnswer() is empty.
    game.truth().correctOptions = {EntryAnswerPart::noAnswer};
    EXPECT_EQ(game.question().choice(right), (Choice{"1-5", true}));
    EXPECT_FALSE(game.question().correctAnswer());

    // Nothing is settled now, so even a mark of true in the player's row must not show.
    game.truth().correctOptions = {EntryAnswerPart::unsettled};
    EXPECT_EQ(game.question().choice(right), (Choice{"1-5", {}}));
}

TEST(Comparison, PlayersAreOrderedAndKnownByTheUsersNamesForThem) {
    // Friend "a" is listed twice, and the later entry with "Avery" has to win.
    const std::vector<Friend> friends = {{{"a", "A", "Old"}}, {{"c"}}, {{"a", "A", "Avery", true}}, {{"d"}}};
    // The second figure is the points and the list after it the marks: b leads by points with 30,
    // but has one right answer against three for c.
    const std::vector<LiveParticipant> rows = {
        {{"a", "Ace"}, 10, {true, true}}, {{"b", "B", "Own"}, 30, {false, {}, true}}, {{"c"}, 20, {true, true, true}}};

    const auto byPoints = comparedRows(rows, friends, RowOrder::Points);
    ASSERT_EQ(idsOf(byPoints), (Names{"b", "c", "a"}));
    EXPECT_EQ(byPoints[0].displayName, "Own");
    // The username comes from the player's row, while the display name and the photo flag come
    // from the friend.
    EXPECT_EQ(byPoints[2].username, "Ace");
    EXPECT_EQ(byPoints[2].displayName, "Avery");
    EXPECT_TRUE(byPoints[2].avatarUploaded);
    EXPECT_EQ(idsOf(comparedRows(rows, friends, RowOrder::RightAnswers)), (Names{"c", "a", "b"}));

    Names placed;
    // 25 points put the user between b with 30 and c with 20.
    for (const Placing& placing : contestPlacings(rows, 25))
        placed.push_back(placing.isUser ? "user" : placing.person.uuid);
    EXPECT_EQ(placed, (Names{"b", "user", "c", "a"}));

    // An entrant who is no friend changes nothing, and "a" must disappear with both of its
    // entries.
    const std::vector<Friend> entered = {{{"stranger"}}, {{"a"}}};
    EXPECT_EQ(idsOf(friendsToRemind(friends, entered)), (Names{"c", "d"}));
}

} // namespace
} // namespace pikora
