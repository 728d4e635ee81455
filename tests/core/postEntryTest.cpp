/*
 * Feeds scripted HTTP replies to a fake app and checks which screen follows an entry, which
 * campaigns are chosen and what odds and offers are kept. Each HTTP test follows one order: script
 * the answer, call the retrieve method, then wait so that the reply reaches the shared data. Only
 * after that does getPostEntryScreen read the current contest, campaigns, odds and user's state
 * and return a screen name.
 */
#include "core/postEntry.h"

#include "core/campaigns.h"
#include "core/odds.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

// Hands back a shared pointer so that a test can keep the contest it puts into data.currentContest
// and later read the campaigns written onto it.
ContestPtr contestOf(std::string_view json) {
    return std::make_shared<Contest>(decodeContest(Json::parse(json).value()));
}

struct AfterAnEntry : testing::Test, TestApp {
    AfterAnEntry() { data.maxMindState = "NJ"; }

    std::string_view nextScreen(bool allowInterstitial = true) {
        return app.postEntry.getPostEntryScreen(allowInterstitial).name;
    }
};

TEST_F(AfterAnEntry, TheBestCampaignWithArtForTheUsersStateShows) {
    // The user now has two states, NY from this source and NJ from maxMindState. The campaign
    // expected below as the interstitial is for NY alone and the expected banner for NJ alone, so
    // both sources must be consulted.
    data.geocodioState = "NY";
    http.answer("art.test", "picture");
    // This pattern overlaps the one above: addresses with art.test/7 get a picture that cannot be
    // drawn, the other art addresses a good one.
    http.answer("art.test/7", std::string(FakeRenderer::brokenPicture));
    http.answer("campaigns.json", R"([
        {"urlId":"torn","assetType":"INTERSTITIAL","imageUrl":"http://art.test/7","states":["NJ"]},
        {"urlId":"far","assetType":"INTERSTITIAL","imageUrl":"http://art.test/1","states":["TX"]},
        {"urlId":"low","assetType":"INTERSTITIAL","imageUrl":"http://art.test/2","states":["NJ"]},
        {"urlId":"top","assetType":"INTERSTITIAL","imageUrl":"http://art.test/3","states":["NY"],"buttonText":"GO"},
        {"urlId":"tie","assetType":"INTERSTITIAL","imageUrl":"http://art.test/4","states":["NJ"]},
        {"urlId":"bar","assetType":"ODDS_BANNER","imageUrl":"http://art.test/5","states":["NJ"]},
        {"urlId":"torn","assetType":"ODDS_BANNER","imageUrl":"http://art.test/7","states":["NJ"]},
        {"urlId":"../x","assetType":"ODDS_BANNER","imageUrl":"http://art.test/6","states":["NJ"]},
        {"urlId":"bare","assetType":"ODDS_BANNER","states":["NJ"]}])");
    app.campaigns.retrieveCampaigns();
    wait();
    // Eight of the nine records carry an imageUrl, yet only six requests are expected, so having
    // an address is not enough to start a download.
    EXPECT_EQ(http.count("art.test"), 6);

    // Art that downloaded but cannot be drawn counts as none, for a banner too.
    const ContestPtr contest = data.currentContest = contestOf(R"({"campaigns":[
        {"urlId":"torn","type":"INTERSTITIAL","priority":2},
        {"urlId":"far","type":"INTERSTITIAL","priority":1}, {"urlId":"low","type":"INTERSTITIAL","priority":5},
        {"urlId":"top","type":"INTERSTITIAL","priority":3}, {"urlId":"tie","type":"INTERSTITIAL","priority":3},
        {"urlId":"bar","type":"ODDS_BANNER","priority":9}, {"urlId":"torn","type":"ODDS_BANNER","priority":8}]})");
    // The lowest priority number wins among usable campaigns. Far has 1 but is for TX, and torn
    // has 2 but its art is broken, so top at 3 beats low at 5. Tie also has 3 and loses to top,
    // which is listed before it.
    EXPECT_EQ(nextScreen(), "scripts.phone_postEntryInterstitial");
    EXPECT_EQ(nextScreen(false), "scripts.phone_entryConfirmOverlay");
    // The call just above refused interstitials, yet the campaign chosen by the first call must
    // still be on the contest.
    EXPECT_EQ(contest->interstitialCampaign.value().buttonText, "GO");
    EXPECT_EQ(contest->bannerCampaign.value().urlId, "bar");

    // A failed reply empties the campaigns even though its body is a list, and the next choice of
    // screen must leave no banner on the contest. The prize wheel's campaign, tested further down,
    // survives its failures instead.
    http.answer("campaigns.json", {.status = 500, .response = R"([{"urlId":"top"}])"});
    app.campaigns.retrieveCampaigns();
    wait();
    EXPECT_EQ(nextScreen(), "scripts.phone_entryConfirmOverlay");
    EXPECT_FALSE(contest->bannerCampaign);
}

TEST_F(AfterAnEntry, OddsShowInSportsbookStatesWhileTheFileIsFresh) {
    data.currentContest = contestOf(R"({"oddsInfo":{"priorityOrder":["PARLAY","OUTRIGHT"],
        "parlayProviderIds":["1",2,3],"outrightIds":[12345]}})");
    // Each inner array is one event, filed under the id of its first item. Event 1 therefore has
    // two items, the empty group is skipped, and id 3, which stands only on a second item, is not
    // found. Ids match whether written as numbers or strings, so the contest's "1", 2 and 3 yield
    // events 1 and 2.
    http.answer("odds.json", R"({"events":[[{"pkoEventId":1},{}],[],[{},{"pkoEventId":3}],[{"pkoEventId":"2"}]],
        "outrights":[[{"ovkEventId":12345,"name":"Comets"}]]})");
    app.odds.retrieveOddsInfo();
    wait();
    EXPECT_EQ(data.odds.getEventOdds("1").size(), 2U);
    EXPECT_EQ(data.odds.getOutrightOdds("12345").size(), 1U);
    EXPECT_EQ(nextScreen(), "scripts.phone_postEntryOverlay");
    EXPECT_EQ(data.oddsEvents, (Lines{"1", "2"}));

    http.answer("odds.json", R"({"events":[[{"pkoEventId":3}]]})");
    // No new retrieve call is made: the odds poll fetches the file again after five minutes. One
    // matching event instead of two leads to a different screen.
    wait(5min);
    EXPECT_EQ(nextScreen(), "scripts.phone_oddsShare");

    http.answer("odds.json", offline());
    // With the server offline the events no longer count, so the choice moves on to OUTRIGHT, the
    // second name in priorityOrder, though the last file that arrived held no outrights.
    wait(5min);
    EXPECT_EQ(nextScreen(), "scripts.phone_outRightOverlay");
    EXPECT_EQ(data.oddsEvents, Lines{"12345"});

    data.maxMindState = "NY";
    EXPECT_EQ(nextScreen(), "scripts.phone_entryConfirmOverlay");
}

TEST_F(AfterAnEntry, ACampaignLinkRestoresTheEntryOfAnOpenContest) {
    data.contestJSON = {contestOf(R"({"id":"in","state":"OPEN"})"), contestOf(R"({"id":"new","state":"OPEN"})"),
                        contestOf(R"({"id":"shut","state":"LOCKED"})")};
    data.userEntryJSON = {{.contestUrl = "in", .entries = {{.slipUrlId = "s1", .answers = {{}, {}}}}}};
    const auto follow = [&](const std::string& id) {
        return app.postEntry.checkforDeeplinkContest("pikora://contest/" + id);
    };

    EXPECT_EQ(follow("in").value().name, "scripts.phone_lineupSelectMC");
    EXPECT_FALSE(follow("shut"));
    EXPECT_FALSE(follow("unknown"));
    // The two refused links in between must leave the contest, slip and answers restored by the
    // first link untouched.
    EXPECT_EQ(data.currentContest->id, "in");
    EXPECT_EQ(data.betSlipID, "s1");
    EXPECT_EQ(data.storedAnswers.value().size(), 2U);

    // This contest is open but has no entry, so the slip and answers of the earlier one must be
    // cleared, or its picks would appear here.
    EXPECT_TRUE(follow("new"));
    EXPECT_FALSE(data.betSlipID);
    EXPECT_FALSE(data.storedAnswers);
}

TEST(PrizeWheelCampaign, IsTheBestThatRunsAndSurvivesAFailure) {
    TestApp test;
    test.data.maxMindState = "NJ";
    const auto chosenAfter = [&](Reply reply) {
        test.http.answer("/qna/campaigns/PRIZEWHEEL", std::move(reply));
        test.app.campaigns.getPrizeWheelCampaign();
        test.wait();
        return test.data.pwCampaign ? test.data.pwCampaign->urlId : "none";
    };
    // The first three records would win with priority 1, but one has expired, one lacks the active
    // flag and one is for TX. The two at 4 tie, and the earlier is taken.
    const Reply campaigns = ok(R"([
        {"urlId":"over","priority":1,"active":true,"expired":true,"states":["NJ"]},
        {"urlId":"idle","priority":1,"states":["NJ"]}, {"urlId":"far","priority":1,"active":true,"states":["TX"]},
        {"urlId":"first","priority":4,"active":true,"states":["NJ"]},
        {"urlId":"second","priority":4,"active":true,"states":["NJ"]}])");
    EXPECT_EQ(chosenAfter(campaigns), "first");
    // A network error or a body that does not parse keeps the last choice, whereas an empty list
    // is a valid answer and clears it.
    EXPECT_EQ(chosenAfter(offline()), "first");
    EXPECT_EQ(chosenAfter(ok("<html>")), "first");
    EXPECT_EQ(chosenAfter(ok("[]")), "none");
}

TEST(XSellOffer, FollowsTheUsersState) {
    TestApp test;
    test.data.maxMindState = "CO";
    test.data.geocodioState = "PA";
    test.http.answer("art.test", "picture");
    // The request uses maxMindState, CO, while the full-screen picture below follows geocodioState
    // and writes it in lower case, pa.
    test.http.answer("/edge/qna/opkxsell/CO", R"([{"imageUrl":"http://art.test/tile"}])");
    test.app.odds.retrieveXSellInfo();
    test.wait();
    // The record has no title, and a single space takes its place.
    EXPECT_EQ(test.data.xSellTitleString, " ");
    EXPECT_EQ(test.files.list(Folder::Temporary), Lines{"xSellTile.png"});
    EXPECT_TRUE(test.app.odds.getFullScreenXSellURL().ends_with("xsell_full/offer_pa.png"));
}

} // namespace
} // namespace pikora::test
