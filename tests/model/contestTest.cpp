/*
 * Checks how contest data from the server is decoded, ordered and turned into prizes, labels,
 * percentages and colors, and how a user's entries are matched to contests and sent back. Most
 * inputs are JSON snippets that pass through the real decoders, so a failure may lie in the
 * decoding or in the function named by the test. Many rows hold incomplete or malformed data,
 * which should cost as little as possible of the sound data around it.
 */
#include "model/contest.h"

#include "base/text.h"
#include "model/deepLinkAnswers.h"
#include "model/entry.h"
#include "model/hexColor.h"
#include "model/percentageTable.h"
#include "model/sorting.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pikora {
namespace {

using Texts = std::vector<std::string>;

Json json(std::string_view text) {
    return Json::parse(text).value();
}

// Wraps the bare list in the "payload" member that the decoder expects. A payload that fails to
// decode has no value to take, so the calling test stops here.
ContestList listOf(std::string_view payload) {
    return decodeContestList(Json::object({{"payload", json(payload)}})).value();
}

TEST(ContestList, IsOrderedByPriorityThenStartThenId) {
    // A numeric id becomes text and is compared as text, so 10 sorts before "9". The last row
    // drops elements that are no objects or lack an id, but keeps contest "a" although its
    // questions and stats have the wrong type.
    const std::pair<const char*, Texts> cases[] = {
        {R"([{"id":"a","priority":2,"startTime":1},{"id":"b","priority":1,"startTime":9}])", {"b", "a"}},
        {R"([{"id":"a","priority":1,"startTime":9},{"id":"b","priority":1,"startTime":1}])", {"b", "a"}},
        {R"([{"id":"a","priority":1,"startTime":9},{"id":"b","startTime":1}])", {"b", "a"}},
        {R"([{"id":"9","startTime":5},{"id":10,"startTime":5}])", {"10", "9"}},
        {R"([7,null,{"state":"OPEN"},{"id":"a","questions":3,"stats":[]}])", {"a"}},
    };
    for (const auto& [payload, expected] : cases) {
        Texts ids;
        for (const ContestPtr& contest : listOf(payload))
            ids.push_back(contest->id);
        EXPECT_EQ(ids, expected) << payload;
    }
}

TEST(SafeSort, KeepsEveryElementWhateverTheComparisonAnswers) {
    // The first two comparisons break the strict weak ordering that std::sort requires, which
    // would be undefined behavior there. The final sort gives back 0 to 199 only if neither of
    // them lost or duplicated an element.
    std::vector<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 0);
    auto sorted = numbers;
    safeSort(sorted, [](int, int) { return true; });
    safeSort(sorted, [](int a, int b) { return (a + 1) % 3 == b % 3; });
    safeSort(sorted, std::less());
    EXPECT_EQ(sorted, numbers);
}

TEST(ContestPrize, FollowsTheKindOfPayouts) {
    const std::string tiers = R"("criteriaPayouts":[{"payoutAmount":10000,"count":2},{"payoutAmount":250,"count":3}])";
    const std::string ranked = R"("rankedPayouts":{"payout":[{"payoutAmount":5000},{"payoutAmount":1}]})";
    // Payouts arrive in cents and prizes are in whole currency units. A sweepstakes adds up its
    // tiers, (2 x 10000 + 3 x 250) / 100 = 207.5, and ignores the ranked payouts. Otherwise a tier
    // counts once whatever its count, and an empty tier list lets the ranked payout take its
    // place.
    const std::pair<std::string, ContestPrize> cases[] = {
        {concat(R"("sweepstakes":true,)", tiers, ",", ranked), {207.5, 0, false}},
        {concat(tiers, ",", ranked), {100, 50, false}},
        {tiers, {100, 0, false}},
        {concat(R"("criteriaPayouts":[],)", ranked), {50, 50, true}},
        {"", {0, 0, false}},
    };
    for (const auto& [members, expected] : cases)
        EXPECT_EQ(contestPrize(decodeContest(json("{" + members + "}"))), expected) << members;
}

TEST(RangeLabel, NamesABandOrFallsBackToTheValue) {
    // Range numbers start at 1, so 0 and 4 lie outside these three and give empty text, not the
    // fallback value 3. The fallback is for a part without ranges.
    const QuestionPart part{.ranges = {{1, 6}, {7, 7}, {14, 99}}};
    Texts labels;
    for (int number = 0; number <= 4; ++number)
        labels.push_back(rangeLabel(part, number, 3));
    EXPECT_EQ(labels, (Texts{"", "1-6", "7", "14+", ""}));
    EXPECT_EQ(rangeLabel({}, 1, 21), "21");
}

TEST(PercentageTable, RoundsByLargestRemainder) {
    // Three thirds floor to 33 each, and the missing point goes to the first. With 1 of 4 entries
    // counted, the other 3 are spread evenly over three options, giving 2, 1 and 1 of 4. Counts
    // that exceed the total are floored and get no points added, so 2 and 2 of 3 stay at 66 each.
    const struct {
        std::vector<int> counts;
        int total;
        PercentageTable expected;
    } cases[] = {
        {{1, 1, 1}, 3, {34, 33, 33}},
        {{1, 2}, 3, {33, 67}},
        {{5, 5, 5, 5, 5, 5}, 30, {17, 17, 17, 17, 16, 16}},
        {{3, 0, 0}, 3, {100, 0, 0}},
        {{1, 0, 0}, 4, {50, 25, 25}},
        {{0, 0}, 10, {50, 50}},
        {{2, 2}, 3, {66, 66}},
        {{1, 1}, 2, {50, 50, 0}},
        {{1, 1}, 0, {0, 0}},
        {{-1'000'000'000, 1}, 1, {0, 100}},
        {{1}, 4, {}},
    };
    for (const auto& [counts, total, expected] : cases) {
        // The options set the length of the table, not the counts: a missing count reads as 0 and
        // a surplus one is ignored.
        const QuestionPart part{.options = std::vector<QuestionOption>(expected.size())};
        const LineupStats stats{counts, total};
        EXPECT_EQ(buildPercentageTable(part, &stats), expected);
    }

    // Five entries without any counts leave both options at 0, whereas counts of 0 and 0 out of 10
    // above are spread to 50 each.
    const Contest withoutCounts = decodeContest(json(R"({"lineupsStats":[{"totalEntries":5}],
        "questions":[{"parts":[{"options":[{},{}]}]},{"parts":[{"options":[{}]}]}]})"));
    EXPECT_EQ(buildPercentageTable(withoutCounts, 0), (PercentageTable{0, 0}));
    EXPECT_EQ(buildPercentageTable(withoutCounts, 1), PercentageTable{0});
}

TEST(Hex2rgb, ReadsSixDigitsOrNothing) {
    // Every # is removed and the first six digits are read, so the trailing cc has no effect.
    for (const char* text : {"ff8000", "#FF8000", "#ff#8000cc"})
        EXPECT_EQ(hex2rgb(text), (Color{1, 128.0F / 255, 0})) << text;
    // The last two have six characters, but a sign or an 0x prefix does not pass as a digit.
    for (const char* text : {"", "#fff", "ff80zz", "-f8000", "0xff80"})
        EXPECT_FALSE(hex2rgb(text)) << text;
}

TEST(DeepLinkAnswers, AreNumbersOrListsAndGiveOnlyIndicesThatExist) {
    // Underscores separate the answers, and the empty piece between two of them yields none. A
    // dash splits a list only after its first item; directly after the letters it is a minus sign.
    // An unreadable item keeps its place as an empty value.
    const DeepLinkAnswers answers = parseDeepLinkAnswers("ab1-3__ab4_ab2-x_ab-3_a_ab1e99");
    ASSERT_EQ(
        answers,
        (DeepLinkAnswers{
            {.items = {1, 3}}, {.number = 4}, {.items = {2, std::nullopt}}, {.number = -3}, {}, {.number = 1e99}}));
    // Answers count from 1 and indices from 0, and the argument is the number of choices: 4 gives
    // index 3 of four options but nothing with three. Negative numbers, lists asked for an option
    // and 1e99 give no index either.
    EXPECT_EQ(answers[0].teamIndex(2), 0);
    EXPECT_EQ(answers[0].stepIndex(3), 2);
    EXPECT_EQ(answers[1].optionIndex(4), 3);
    EXPECT_FALSE(answers[1].optionIndex(3));
    EXPECT_FALSE(answers[2].stepIndex(9));
    EXPECT_FALSE(answers[3].optionIndex(9));
    EXPECT_FALSE(answers[5].optionIndex(9));
    EXPECT_TRUE(parseDeepLinkAnswers("").empty());
}

TEST(UserEntries, AreNewestFirstAroundUnlistedContestsAndTheLastMatchCounts) {
    // "gone" has no listed contest, hence no start time, and moves behind the dated entries.
    const auto entries = decodeUserEntries(json(R"([
        {"contestUrl":"old","entries":[{"slipUrlId":"s1"}]}, {"contestUrl":"gone"}, {"contestUrl":"new"},
        {"contestUrl":"old","entries":[{"slipUrlId":"s2"},{"slipUrlId":"s3"}]}])"),
                                           listOf(R"([{"id":"old","startTime":1},{"id":"new","startTime":2}])"));
    Texts order;
    for (const UserEntry& entry : entries)
        order.push_back(entry.contestUrl);
    EXPECT_EQ(order, (Texts{"new", "old", "old", "gone"}));
    EXPECT_FALSE(entries.back().startTime);
    // The later "old" group wins, and s2 is the first of its slips. "new" has an entry but no
    // slip, so it is not found.
    EXPECT_EQ(findUserEntry(entries, "old")->slipUrlId, "s2");
    EXPECT_EQ(findUserEntry(entries, "new"), nullptr);
    EXPECT_EQ(findUserEntry(entries, "other"), nullptr);
}

TEST(UserEntries, GoBackToTheServerWithOnlyTheFieldsThatWerePicked) {
    // Correct answers are left out, and userOptions [2,0] goes back as [2]. A selection of 0 is a
    // real pick and must survive, as must the value of an unknown part type.
    const UserEntry entry = decodeUserEntry(json(R"({"entries":[{"answers":[
        {"parts":[{"type":"OPTIONS","userOptions":[2,0],"correctOptions":[1]}]},
        {"parts":[{"type":"ENTITY_AND_RANGE","userSelection":0,"userRangeSelection":3},
                  {"type":"NEW_KIND","value":2.5}]}]}]})"));
    EXPECT_EQ(encodeStoredAnswers(entryToStoredAnswers(*entry.firstSlip())), json(R"([
        {"questionNumber":1,"parts":[{"type":"OPTIONS","options":[2]}]},
        {"questionNumber":2,"parts":[{"type":"ENTITY_AND_RANGE","selection":0,"rangeSelection":3},
                                     {"type":"NEW_KIND","value":2.5}]}])"));
}

} // namespace
} // namespace pikora
