/*
 * Checks how an entry's points, rank and sweepstakes tokens are worked out and written. Slips are
 * either built by hand, with chosen picks right, or decoded from JSON, and are then scored against
 * a contest under several rules. The rules differ in which picks they count, in which right picks
 * must come first and in whether slip or contest supplies the points.
 */
#include "model/entryPoints.h"

#include "base/text.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

// Puts the answers into an entry with a single slip and returns a copy of that slip, so nothing
// refers to the decoded entry afterwards.
EntrySlip slipOf(std::string_view answers) {
    const auto entry = Json::parse(concat(R"({"entries":[{"answers":)", answers, "}]}"));
    return decodeUserEntry(entry.value()).entries.at(0);
}

/// A part worth 2 for the side, 3 for the range and 4 for the option, with these picks right.
EntryAnswerPart judged(const char* type, std::string_view rightPicks) {
    EntryAnswerPart part;
    part.type = type;
    // Index 0 is right everywhere and 1 is a wrong but present pick, so a row without a word tests
    // a mistake and not an absent answer.
    part.correctSelection = part.correctRangeSelection = 0;
    part.correctOptions = {0};
    part.userSelection = contains(rightPicks, "side") ? 0 : 1;
    part.userRangeSelection = contains(rightPicks, "range") ? 0 : 1;
    part.userOptions = {contains(rightPicks, "option") ? 0 : 1};
    part.correctSelectionPoints = 2;
    part.correctRangePoints = 3;
    part.correctOptionPoints = 4;
    return part;
}

std::string pointsText(const EntrySlip& slip, const Contest& contest, PointsRule rule) {
    const EntryPoints points = entryPoints(slip, contest, rule);
    return concat(points.earned, " of ", points.possible);
}

TEST(EntryPoints, EachRuleCountsItsOwnPicks) {
    using namespace partType;
    // Take the first two rows. Reference counts 2 + 3 for a range question whatever the option.
    // The classic rule adds the option's 4 once side and range are right, yet its possible total
    // stays 2 + 3 = 5. Free form skips the range: 2 + 4 = 6. A right range or option earns nothing
    // under these when the side is wrong, except in a pure options question by reference.
    const struct {
        const char *type, *rightPicks, *reference, *classic, *freeForm, *hybrid, *entriesList;
    } cases[] = {
        {entityAndRange, "side range option", "5 of 9", "9 of 5", "6 of 6", "20 of 9", "9 of 9"},
        {entityAndRange, "side range", "5 of 9", "5 of 5", "2 of 6", "0 of 9", "5 of 9"},
        {entityAndRange, "side", "2 of 9", "2 of 5", "2 of 6", "0 of 9", "2 of 9"},
        {entityAndRange, "range", "0 of 9", "0 of 5", "0 of 6", "0 of 9", "0 of 9"},
        {entityAndOptions, "side option", "6 of 9", "2 of 5", "6 of 6", "30 of 9", "2 of 9"},
        {entityAndOptions, "side", "2 of 9", "2 of 5", "2 of 6", "10 of 9", "2 of 9"},
        {entityAndOptions, "option", "0 of 9", "0 of 5", "0 of 6", "0 of 9", "0 of 9"},
        {options, "option", "4 of 9", "0 of 5", "0 of 6", "20 of 9", "0 of 9"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(concat(row.type, ": ", row.rightPicks));
        const EntrySlip slip{.answers = {{{judged(row.type, row.rightPicks)}}}};
        Contest contest;
        // These points differ from the slip's so that the source shows: hybrid earns 10 + 20 = 30
        // from the contest, while its possible 9 comes from the slip.
        contest.questions = {{.parts = {{.type = row.type, .correctSelectionPoints = 10, .correctOptionPoints = 20}}}};
        EXPECT_EQ(possiblePoints(contest), 30);
        EXPECT_EQ(pointsText(slip, contest, PointsRule::Reference), row.reference);
        EXPECT_EQ(pointsText(slip, contest, PointsRule::EntriesList), row.entriesList);
        EXPECT_EQ(pointsText(slip, contest, PointsRule::Results), row.classic);
        contest.freeForm = true;
        EXPECT_EQ(pointsText(slip, contest, PointsRule::Results), row.freeForm);
        // freeForm is still set, so this also shows that hybrid takes precedence.
        contest.hybrid = true;
        EXPECT_EQ(pointsText(slip, contest, PointsRule::Results), row.hybrid);
    }
}

TEST(EntryPoints, SumsFirstPartsAndForgivesWhatIsAbsent) {
    // The possible points are 1 + 2 + 4 = 7, since the 100 belongs to a second part. An option
    // matches only when both sides name it, so the third answer earns nothing, and the fourth is
    // right but carries no points. The sides and ranges are absent throughout, which does not
    // block the option as a wrong side would.
    const EntrySlip slip = slipOf(R"([
        {"parts":[{"userOptions":[1],"correctOptions":[1],"correctOptionPoints":1},
                  {"userOptions":[1],"correctOptions":[1],"correctOptionPoints":100}]},
        {"parts":[{"userOptions":[0],"correctOptions":[-1],"correctOptionPoints":2}]},
        {"parts":[{"correctOptionPoints":4}]},
        {"parts":[{"userOptions":[1],"correctOptions":[1]}]},
        {"parts":[]}])");
    Contest contest{.freeForm = true};
    contest.questions.assign(4, {.parts = {{.type = partType::options}}});
    for (const PointsRule rule : {PointsRule::Reference, PointsRule::Results, PointsRule::EntriesList})
        EXPECT_EQ(pointsText(slip, contest, rule), "1 of 7");
}

TEST(RankText, IsCutOffAndNeverRoundedUp) {
    // Tenths are cut, so 12,980 gives 12.9K, and a zero tenth is dropped, so 1,099 gives 1K. The
    // entries list writes exactly 10,000 and 1,000,000 in full and shortens from 10,001, with the
    // letter in the suffix field.
    const std::tuple<int, RankText, RankText> cases[] = {
        {RankInfo::unranked, {"-"}, {"-"}},
        {0, {"-"}, {"-"}},
        {1, {"1", "ST"}, {"1", "ST"}},
        {111, {"111", "TH"}, {"111", "TH"}},
        {999, {"999", "TH"}, {"999", "TH"}},
        {1'000, {"1K"}, {"1,000", "TH"}},
        {1'099, {"1K"}, {"1,099", "TH"}},
        {5'432, {"5.4K"}, {"5,432", "ND"}},
        {10'000, {"10K"}, {"10,000", "TH"}},
        {10'001, {"10K"}, {"10", "K"}},
        {12'980, {"12.9K"}, {"12.9", "K"}},
        {999'999, {"999.9K"}, {"999.9", "K"}},
        {1'000'000, {"1M"}, {"1,000,000", "TH"}},
        {2'450'000, {"2.4M"}, {"2.4", "M"}},
    };
    for (const auto& [rank, onResults, inEntriesList] : cases) {
        EXPECT_EQ(rankToText(rank, LetterCase::Upper), onResults) << rank;
        EXPECT_EQ(entriesListRankText(rank), inEntriesList) << rank;
    }
    EXPECT_EQ(rankToText(1'100, LetterCase::Lower), RankText{"1.1k"});
    // The letter case applies to k and m; the ordinal suffix stays in capitals.
    EXPECT_EQ(rankToText(21, LetterCase::Lower), (RankText{"21", "ST"}));
    EXPECT_EQ(rankToText(std::nullopt, LetterCase::Upper), RankText{"-"});

    EXPECT_EQ(leaderboardRankText(0), "-");
    EXPECT_EQ(leaderboardRankText(999), "999");
    // The leaderboard counts the thousand that has been started, so an exact 1,000 is already 2k.
    EXPECT_EQ(leaderboardRankText(1'000), "2k");
}

TEST(SweepstakesTokens, ComeFromTheTableOrAreOnePerRightAnswer) {
    // The key is the number of right answers as text. Two has no entry and falls back to one token
    // each, and the negative amount for three is raised to 0. A part without "correct" counts as
    // not right.
    const Contest contest{.sweepstakesEntriesPerQuestion = {{"0", 1}, {"1", 10}, {"3", -4}}};
    EXPECT_EQ(sweepstakesTokens(slipOf(R"([{"parts":[{"correct":false}]},{"parts":[{}]}])"), contest), 1);
    EXPECT_EQ(sweepstakesTokens(slipOf(R"([{"parts":[{"correct":true}]}])"), contest), 10);
    EXPECT_EQ(sweepstakesTokens(slipOf(R"([{"parts":[{"correct":true}]},{"parts":[{"correct":true}]}])"), contest), 2);
    const char* threeRight =
        R"([{"parts":[{"correct":true}]},{"parts":[{"correct":true}]},{"parts":[{"correct":true}]}])";
    EXPECT_EQ(sweepstakesTokens(slipOf(threeRight), contest), 0);
}

} // namespace
} // namespace pikora
