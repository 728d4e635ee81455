/*
 * Checks the parlay teaser: the payout of the combined picks, and the label and price that each
 * answer is given. A pick without a price stays out of the parlay, which ties the two tests
 * together, because the payout multiplies only the prices of picks that are in it.
 */
#include "model/parlayTeaser.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(ParlayTeaser, PayoutIsRoundedUpToAWholeDollar) {
    // Ten dollars are multiplied by each price. Six picks at 2.5 give 2441.41, shown as $2,442.
    // The last case is already whole at 55, and since 2.2 has no exact binary form, a tiny excess
    // must not lift it to $56.
    const std::pair<std::vector<double>, const char*> cases[] = {
        {{}, "$10"}, {std::vector(6, 1.91), "$486"}, {std::vector(6, 2.5), "$2,442"}, {{2.5, 2.2}, "$55"}};
    for (const auto& [prices, text] : cases) {
        // This pick is left out of the parlay. If it counted, even the empty case would pay $30.
        std::vector<TeaserPick> picks{{.price = 3, .inParlay = false}};
        for (const double price : prices)
            picks.push_back({.price = price, .inParlay = true});
        EXPECT_EQ(teaserPayoutText(picks), text);
    }
}

TEST(ParlayTeaser, EachAnswerNamesItsTeamAndPrice) {
    const Entity otters{.athleteId = "o", .preferredName = "Otters", .location = "Harbor Bay"};
    const Entity embers{.athleteId = "e", .preferredName = "Embers", .location = "Summit City"};
    const ContestQuestion winner{.parts = {{.selections = {otters, embers}}}};
    const ContestQuestion scores{.parts = {{.entity = otters}, {.entity = embers}}};
    // A price of 0 means no price, so the Otters get a label but stay out of the parlay.
    const ParlayOdds odds{{"o", 0}, {"e", 1.5}, {"DRAW", 4}};
    const struct {
        ContestQuestion question;
        std::vector<LineupAnswerPart> answer;
        const char* sport;
        const char* label;
        std::optional<double> price;
    } cases[] = {
        {winner, {{.selection = 0}}, "", "Otters", {}},
        {winner, {{.selection = 2}}, "HOCKEY", "Summit City", 1.5},
        {winner, {}, "", "No pick", {}},
        {scores, {{.value = 1}, {.value = 3}}, "", "Embers", 1.5},
        {scores, {{.value = 2}, {.value = 2}}, "", "TIE", 4},
    };
    for (const auto& each : cases) {
        Contest contest;
        contest.sport = each.sport;
        contest.questions = {each.question};
        const TeaserPick pick = teaserPicks(contest, {{.parts = each.answer}}, odds).at(0);
        EXPECT_EQ(pick.label, each.label);
        EXPECT_EQ(pick.price, each.price) << each.label;
        EXPECT_EQ(pick.inParlay, each.price.has_value()) << each.label;
    }
}

} // namespace
} // namespace pikora
