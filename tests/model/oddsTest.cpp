/*
 * Checks how raw odds are condensed for use and which kind of bet is offered from them.
 * `digestOdds` gathers the odds of all groups into one record for each team and one for each game,
 * and `chooseOddsOffer` goes through a contest's wanted kinds until the book can serve one.
 */
#include "model/odds.h"

#include "model/contest.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(ContestOdds, AreDigestedByTeamAndByGame) {
    // Ids arrive as numbers or as text and must meet under one key: 1 and "1" are the same team.
    // Its second money line, -150, replaces the first. "Dover Under" contains the letters of
    // "over" but has to be taken as the under.
    const Contest contest = decodeContest(Json::parse(R"({
        "questions":[{"event":{"homeTeamProviderId":1}}],
        "stats":{"oddsForSlate":{"odds":{
            "a":{"odds":[
                {"oddsType":"MONEY_LINE","providerTeamId":1,"americanOdds":-100},
                {"oddsType":"MONEY_LINE","providerTeamId":"1","americanOdds":-150},
                {"oddsType":"SPREAD","providerTeamId":1,"americanOdds":-110,"subType":"-3.5"},
                {"oddsType":"SPREAD","providerTeamId":2,"americanOdds":-105,"subType":"+3.5"},
                {"oddsType":"SPREAD","providerTeamId":3,"americanOdds":100,"subType":-3.5},
                {"oddsType":"SPREAD","providerTeamId":4,"americanOdds":120,"subType":"PK"},
                {"oddsType":"PROP","providerTeamId":5,"americanOdds":300}]},
            "b":{"odds":[
                {"oddsType":"TOTAL","providerSportEventId":1,"name":"OVER 44","americanOdds":-108,"subType":"44"},
                {"oddsType":"TOTAL","providerSportEventId":1,"name":"Dover Under","americanOdds":-112,"subType":"45"},
                {"oddsType":"TOTAL","providerSportEventId":8,"americanOdds":-115,"subType":"9.5"}]}}}}})")
                                              .value());
    const ContestOdds digest = digestOdds(contest.stats.value().oddsForSlate.value(), contest.questions);
    // Being the favorite follows the price, not the line: team 2 has +3.5 at -105 and is one, team
    // 3 has -3.5 at 100 and isn't. "PK" is no number, so team 4 keeps only its payment. A prop
    // still creates a record for team 5, an empty one.
    EXPECT_EQ(digest.teams, (TextMap<TeamOdds>{{"1", {-150, -110, -3.5, true}},
                                               {"2", {{}, -105, 3.5, true}},
                                               {"3", {{}, 100, -3.5, false}},
                                               {"4", {.spreadPayment = 120}},
                                               {"5", {}}}));
    // The later line, 45, replaces 44 while both prices stay. Game 8's total has no name to tell
    // over from under, so its price is dropped.
    EXPECT_EQ(digest.totals, (TextMap<TotalOdds>{{"1", {"45", -108, -112}}, {"8", {"9.5"}}}));
}

TEST(OddsOffer, IsTheFirstKindThatTheBookCanPrice) {
    using enum OddsKind;
    using Kind = OddsOffer::Kind;
    // Only events 1, 2 and 3 can be priced. Ids such as 9 stand for games that the book lacks.
    const OddsBook book{.events = {{"1", {{}}}, {"2", {{}}}, {"3", {{}}}}};
    // A parlay keeps the known ids in their order, and if just one is left it becomes a single
    // game. A six pack looks only at the first id of its own list: with "9" in front, the "1"
    // behind it isn't tried. An outright is taken without a look in the book, as "77" shows.
    const std::pair<ContestOddsInfo, OddsOffer> cases[] = {
        {{{{Parlay}}, {"3", "9", "1"}}, {Kind::Parlay, {"3", "1"}}},
        {{{{Unknown, Parlay}}, {"9", "2"}}, {Kind::SingleGame, {"2"}}},
        {{{{SixPack, Parlay}}, {"1", "2"}, {"3", "1"}}, {Kind::SingleGame, {"3"}}},
        {{{{SixPack}}, {}, {"9", "1"}}, {}},
        {{{{Parlay, Outright}}, {"9"}, {}, {"77", "78"}}, {Kind::Outright, {"77"}}},
    };
    for (const auto& [info, expected] : cases) {
        const OddsOffer offer = chooseOddsOffer(info, book);
        EXPECT_EQ(offer.kind, expected.kind);
        EXPECT_EQ(offer.ids, expected.ids);
    }
}

} // namespace
} // namespace pikora
