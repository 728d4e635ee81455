/*
 * Turns fixed contests and entries into what a result page shows: the kind of card, the header of
 * a hybrid contest, the verdict on a margin, the rows of a choice, the scores and the stream. The
 * question holds the names and the points, while the answer holds the pick and the right indices,
 * so most of these results need both. Answers and questions are matched by position. Each test
 * changes one flag or field at a time and checks that the result moves with it.
 */
#include "model/resultCards.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

ContestQuestion marginQuestion(const char* unit, int sidePoints = 3) {
    // Selections 0 and 1 carry an athlete id, while the tie at 2 has just a name. The side earns
    // sidePoints and the margin a fixed 2, so a full hit on the default question is worth 3 + 2.
    return {.parts = {{.type = partType::entityAndOptions,
                       .selections = {{.athleteId = "otters"}, {.athleteId = "embers"}, {.name = "Tie"}},
                       .options = {{"1-6"}, {"7+"}},
                       .metaData = {.type = unit},
                       .correctSelectionPoints = sidePoints,
                       .correctOptionPoints = 2}}};
}

/// The right answer is side 0 by option 0.
EntryAnswer marginAnswer(int side, int option) {
    EntryAnswerPart part;
    part.type = partType::entityAndOptions;
    part.userSelection = side;
    part.userOptions = {option};
    part.correctSelection = 0;
    part.correctOptions = {0};
    // The keys are selection indices written as text, in the same order as the selections of
    // marginQuestion.
    part.selectionsInfo = {{"0", "Otters"}, {"1", "Embers"}, {"2", "Tie"}};
    return {{part}};
}

Contest liveHybrid(std::vector<ContestQuestion> questions) {
    return {.league = "NFL",
            .state = ContestState::Active,
            .freeForm = true,
            .hybrid = true,
            .questions = std::move(questions)};
}

TEST(ResultCards, AScorePickIsInTheHeaderOrOnACardButNeverInBoth) {
    Contest contest = liveHybrid({marginQuestion("SCORE"), marginQuestion("PASSING_YARDS"), marginQuestion("")});
    const EntrySlip entry{.answers = {marginAnswer(0, 0), marginAnswer(0, 0), marginAnswer(0, 0)}};
    // The lambda captures the contest by reference, so every call works out the cards afresh from
    // the label, state and flags set just before it.
    const auto cards = [&] {
        return std::vector{resultCardFor(contest, entry, 0), resultCardFor(contest, entry, 1),
                           resultCardFor(contest, entry, 2)};
    };
    using enum ResultCard;
    // The score pick gets no card here because the header summary carries it. The third question,
    // whose unit is empty, has no card with either label.
    EXPECT_EQ(cards(), (std::vector{None, TeamAndMargin, None}));
    EXPECT_TRUE(hybridSummary(contest, entry));

    contest.label = ContestLabel::Krga;
    // This label takes the header away, so the score pick needs a card of its own or it would
    // vanish from the page.
    EXPECT_EQ(cards(), (std::vector{TeamAndMargin, TeamAndMargin, None}));
    EXPECT_FALSE(hybridSummary(contest, entry));

    contest.state = ContestState::Open;
    // Before the contest is live the unit of a question plays no part: the three share one card,
    // and freeForm alone picks which.
    EXPECT_EQ(cards(), std::vector(3, PickSummary));
    contest.freeForm = false;
    EXPECT_EQ(cards(), std::vector(3, Matchup));
}

TEST(ResultCards, AMarginCountsOnlyWithItsTeam) {
    const QuestionPart question = marginQuestion("SCORE").firstPart();
    // In the third case option 0 is the right margin, yet the verdict is empty because side 1
    // lost. In the second the side still earns its 3 points though the margin missed.
    const std::tuple<int, int, Verdict, const char*, const char*> cases[] = {
        {0, 0, {true, true, 3, 2}, "1-6", "Otters win by 1-6"},
        {0, 1, {true, false, 3, 0}, "7+", "Otters win by 7+"},
        {1, 0, {}, "1-6", "Embers win by 1-6"},
        {2, 0, {}, "", "Tie"},
    };
    for (const auto& [side, option, verdict, margin, summary] : cases) {
        const EntryAnswer answer = marginAnswer(side, option);
        const MarginPick pick = teamAndMarginPick(answer.firstPart(), question);
        EXPECT_EQ(pick.verdict, verdict) << summary;
        // The margin may go on after the band, hence starts_with. An empty expected text matches
        // anything, so the second half makes sure that the margin is empty for the tie and for no
        // other case.
        EXPECT_TRUE(pick.margin.starts_with(margin) && pick.margin.empty() == pick.tie) << pick.margin;
        EXPECT_EQ(pick.team.has_value(), side != 2) << summary;
        EXPECT_EQ(pickSummaryText(answer.firstPart(), question), summary);
    }
}

TEST(ResultCards, TheHybridSummaryShowsTheLastPickWithTheLastPointsWon) {
    // The team and margin come from the third question, the last one about the score. The 10
    // points come from the second: its side is right, and its option 1 misses the margin, which
    // leaves 0 for that half. The third pick earns nothing and must not wipe out those points.
    const Contest contest = liveHybrid({marginQuestion("SCORE"), marginQuestion("", 10), marginQuestion("SCORE")});
    const auto summary =
        hybridSummary(contest, {.answers = {marginAnswer(0, 0), marginAnswer(0, 1), marginAnswer(1, 1)}}).value();
    EXPECT_EQ(summary.team.value().athleteId, "embers");
    EXPECT_EQ(summary.margin, "7+");
    EXPECT_EQ(summary.verdict, (Verdict{true, true, 10, 0}));
    // This entry has two answers to three questions, so the last score pick is the tie on the
    // first.
    EXPECT_TRUE(hybridSummary(contest, {.answers = {marginAnswer(2, 0), marginAnswer(0, 0)}}).value().tie);
}

TEST(ResultCards, ChoiceRowsKeepTheirIndicesWhenThePictureOptionIsLeftOut) {
    // The picture sits at option 0 and gets no row. The counts 3 and 1 of 4 entries give 75 and 25
    // percent. The pick is option 1, Owl, and the right one is option 2, Robot; numbering the rows
    // anew from 0 would move both marks to the wrong row.
    const Contest contest{.questions = {{.parts = {{.options = {{"picture"}, {"Owl"}, {"Robot"}},
                                                    .metaData = {.type = "SINGLE_IMAGE"}}}}},
                          .lineupsStats = {{.optionsCounts = {{0, 3, 1}}, .totalEntries = 4}}};
    EntrySlip entry{.answers = {marginAnswer(0, 1)}};
    EntryAnswerPart& part = entry.answers[0].parts[0];
    part.correctOptions = {2};
    EXPECT_TRUE(isSettled(part));
    EXPECT_EQ(choiceRows(contest, entry, 0),
              (std::vector<ChoiceRow>{{"Owl", 75, true, false}, {"Robot", 25, false, true}}));
    // A list that holds the unsettled marker is not empty, yet it must not pass for a result.
    part.correctOptions = {EntryAnswerPart::unsettled};
    EXPECT_FALSE(isSettled(part));
    EXPECT_EQ(crowdShareText(0), "<1%");
}

TEST(ResultCards, EachSportHasItsOwnSourceOfScores) {
    // Both sources are filled at once, so a sport that reads the wrong one shows the wrong
    // numbers. Football takes the stat values by side, where the missing "0" reads as 0. Hockey
    // takes the correct value of each part, and the second part has none.
    EntryAnswer answer{.parts = {{}, {}}};
    answer.parts[0].statValues = {{"1", "17"}};
    answer.parts[0].correctValue = "4";
    using Scores = std::array<std::string, 2>;
    EXPECT_EQ(followedScores({.sport = "FOOTBALL"}, answer), (Scores{"0", "17"}));
    EXPECT_EQ(followedScores({.sport = "HOCKEY"}, answer), (Scores{"4", "0"}));
    EXPECT_EQ(followedScores({.sport = "SOCCER"}, answer), std::nullopt);
}

TEST(ResultCards, OnlyAGameUnderWayInALiveContestHasAStream) {
    Contest contest{.state = ContestState::Active};
    // The links stand out of order on purpose: the game at index 0 belongs to number 1, which is
    // the second link. The result points into the feed, so the feed must outlive it.
    const PunditFeed feed{.streamingLinks = {{"second", 2}, {"first", 1}}};
    EntrySlip entry{.answers = {marginAnswer(0, 0), marginAnswer(0, 0), marginAnswer(0, 0)}};
    entry.answers[1].parts[0].sportEventStatus = "COMPLETE";
    EXPECT_EQ(gameStream(contest, &feed, entry, 0), &feed.streamingLinks[1]);
    // Number 2 does have a link, but its game is complete. The game at index 2 fails for another
    // reason: no link bears its number.
    EXPECT_EQ(gameStream(contest, &feed, entry, 1), nullptr);
    EXPECT_EQ(gameStream(contest, &feed, entry, 2), nullptr);
    EXPECT_EQ(gameStream(contest, nullptr, entry, 0), nullptr);
    contest.state = ContestState::Locked;
    EXPECT_EQ(gameStream(contest, &feed, entry, 0), nullptr);
}

} // namespace
} // namespace pikora
