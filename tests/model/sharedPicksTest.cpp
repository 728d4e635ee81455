/*
 * Condenses stored answers into short picks with sides, chosen side and margin, and chooses the
 * art and the percentage text around them. Stored answers are keyed by question number from 1,
 * whereas the questions and the answers of an entry slip go by position from 0.
 */
#include "model/sharedPicks.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(SharedPicks, SummarizesEachAnswerEvenAnIncompleteOne) {
    const std::vector<Entity> sides{{.athleteId = "h", .abbr = "har"}, {.athleteId = "s", .abbr = "Sum"}};
    const ContestQuestion banded{.parts = {{.selections = sides, .ranges = {{1, 6}, {14}}}}};
    const ContestQuestion open{.parts = {{.selections = sides}}};
    const Contest contest{.questions = {banded, banded, open}};
    // The second answer picks side 2 of two, so it has no side to show. The third has a plain
    // value in place of a range. The fourth is empty and has no question, yet it still yields a
    // pick.
    const StoredAnswers answers{
        {1, {{.selection = 1, .rangeSelection = 1}}}, {2, {{.selection = 2}}}, {3, {{.value = 9}}}, {4, {}}};

    const auto picks = summarizePicks(contest, answers);
    ASSERT_EQ(picks.size(), 4U);
    EXPECT_EQ(picks[0].firstSide + picks[0].secondSide, "HARSUM");
    EXPECT_EQ(picks[0].picked.value().athleteId, "s");
    // Range 1 has a lower end of 14 and no upper one, which gives the plus sign.
    EXPECT_EQ(picks[0].margin, "14+");
    EXPECT_FALSE(picks[1].picked);
    EXPECT_EQ(picks[1].margin, "");
    EXPECT_EQ(picks[2].margin, "9");

    // The two empty answers bring the third to its position. Its value 12 then takes the place of
    // the stored 9.
    EntrySlip listed{.answers = {{}, {}, {.parts = {{}}}}};
    listed.answers[2].parts[0].value = 12;
    EXPECT_EQ(summarizePicks(contest, answers, &listed)[2].margin, "12");
}

TEST(SharedPicks, TheLeagueChoosesTheArtBeforeEveryLabelButOne) {
    using enum ContestLabel;
    // The order of the rules shows in pairs: Brannock beats the league, but the league beats the
    // Nascar label. The free-form flag then changes the art with and without a league.
    const std::pair<Contest, const char*> cases[] = {
        {{.label = Brannock, .league = "MLB", .freeForm = true}, "entryConfirmBrannock"},
        {{.label = Nascar, .league = "MLB", .freeForm = true}, "entryConfirmDorvan"},
        {{.label = NflPick6Progressive, .league = "MLB"}, "shareEntryBigDorvan"},
        {{.label = NflPick6Progressive}, "NFLFillTheVaultOutrights"},
        {{.label = NflPick6Progressive, .freeForm = true}, "entryConfirmGeneric"},
        {{.label = Brannock}, "tolvarPikoraShare"},
    };
    for (const auto& [contest, art] : cases)
        EXPECT_EQ(confirmationArt(contest), art);
}

TEST(SharedPicks, OnlyAShareOfNothingReadsAsUnderOnePercent) {
    EXPECT_EQ(agreementText("0%"), "<1%");
    EXPECT_EQ(agreementText("100%"), "100%");
}

} // namespace
} // namespace pikora
