/*
 * Checks the racing contests: how finishing bands are written, when a pick still counts as right
 * and which offer follows an entry. The offer depends on the contest's settings, on whether there
 * is a sportsbook and on the odds in the reply, which is decoded by the same function as an
 * ordinary lineup reply.
 */
#include "model/racing.h"

#include "base/json.h"
#include "base/text.h"
#include "model/lineupSubmission.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(Racing, BandsAreWrittenForTheSliderAndForTheResults) {
    // The slider and the results write a band differently: "40-+" becomes the glyphs "40" and "+"
    // for one and "40+" for the other, and "36-DNF" loses its dash only on the slider.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1-5", "1 - 5", "1-5"}, {"36-DNF", "36 DNF", "36-DNF"}, {"40-+", "40 +", "40+"}, {"7", "7", "7"}};
    // The pick is option index 1, so "0-0" at index 0 must not show up. The entry has a single
    // answer, and question 1 therefore gives empty text.
    const EntrySlip entry{.answers = {{{{.userOptions = std::vector{1}}}}}};
    for (const auto& [band, glyphs, picked] : cases) {
        const Contest contest{.questions = {{.parts = {{.options = {{"0-0"}, {band}}}}}}};
        EXPECT_EQ(join(bandGlyphs(band), " "), glyphs);
        EXPECT_EQ(pickedBand(contest, entry, 0), picked);
        EXPECT_EQ(pickedBand(contest, entry, 1), "");
    }
}

TEST(Racing, APickIsRightUntilItIsSettledAsWrong) {
    // A part without a verdict counts as right. One wrong part is enough to sink the whole answer.
    EXPECT_TRUE(isStillRight({{EntryAnswerPart()}}));
    EXPECT_TRUE(isStillRight({{{.correct = true}}}));
    EXPECT_FALSE(isStillRight({{{.correct = true}, {.correct = false}}}));
}

TEST(Racing, TheOfferAfterAnEntry) {
    using enum RaceOffer;
    struct Case {
        bool sportsbook;
        const char* type;
        const char* nonLegal;
        const char* league;
        const char* odds;
        RaceOffer offer;
    };
    // With a sportsbook, LITE gets the short confirmation. An empty type acts like LITE for the
    // NFL and like FULL for NASCAR. FULL ends in the parlay prompt with "[1]" as odds, but in the
    // sportsbook offer with an object. OTHER goes by `nonLegal`, as do the rows without a
    // sportsbook, whatever their type.
    const Case cases[] = {
        {true, "LITE", "TRUE", "NASCAR", "[1]", ShortConfirmation},
        {true, "FULL", "", "NFL", "[1]", ParlayPrompt},
        {true, "FULL", "", "NASCAR", R"({"DRAW": {"odds": 2}})", SportsbookOffer},
        {true, "OTHER", "TRUE", "NFL", "[1]", PartnerPrompt},
        {true, "OTHER", "", "NASCAR", "[1]", Confirmation},
        {true, "", "", "NFL", "[1]", ShortConfirmation},
        {true, "", "", "NASCAR", "[1]", ParlayPrompt},
        {true, "", "TRUE", "NASCAR", "[]", SportsbookOffer},
        {false, "LITE", "TRUE", "NASCAR", "null", PartnerPrompt},
        {false, "FULL", "FALSE", "NASCAR", "[1]", Confirmation},
    };
    for (const Case& c : cases) {
        const Contest contest{.league = c.league, .nonLegalXSellType = c.nonLegal, .xSellType = c.type};
        const auto body = Json::parse(concat(R"({"results": [{"slipUrlId": "s"}], "odds": )", c.odds, "}"));
        // The slip in the body makes the reply an accepted one, so the odds are the only part that
        // varies. On failure the pointer difference prints the row's index, counted from 0.
        EXPECT_EQ(raceOffer(contest, c.sportsbook, decodeLineupReply(200, *body).listsOdds), c.offer) << &c - cases;
    }
}

} // namespace
} // namespace pikora
