/*
 * Runs the polling of contests and of the user's entries against canned replies, along with the
 * download of each contest's image pack. Contest replies fill the shared list, which entry
 * requests wait for and take start times from, and which decides what art stays on disk. The tests
 * move a simulated clock, so request counts after a wait show how many timers run and how long
 * they take. Much of the rest concerns what survives a bad reply, a network error or a sign-out.
 */
#include "core/contests.h"

#include "core/api.h"
#include "core/entries.h"
#include "core/packs.h"
#include "core/screenCalls.h"
#include "support/testApp.h"
#include "support/zipArchive.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

constexpr const char* contestsPath = "/edge/qna/contests";
constexpr const char* entriesPath = "/qna/userEntries";

// Inherits from TestApp, so the tests can use its app, data, http and wait() directly.
struct ContestPoll : testing::Test, TestApp {
    ContestPoll() : TestApp({.token = "t1"}) {}
};

TEST_F(ContestPoll, StoresTheListAndFetchesWhatGoesWithEachContest) {
    http.answer(contestsPath, R"({"payload":[
        {"id":"open","state":"OPEN","freeBets":[1],"stats":{"oddsForSlate":{"odds":{"g":{"odds":[
            {"oddsType":"MONEY_LINE","providerTeamId":7,"americanOdds":140}]}}}}},
        {"id":"live","state":"ACTIVE","freeBets":[]},
        {"id":"past","state":"COMPLETE","customAssets":true}]})");
    app.contests.retrieveContestData();
    wait(25ms);

    EXPECT_TRUE(data.contestInfoRetrieved);
    EXPECT_TRUE(http.sent(contestsPath).at(0).headers.empty());
    EXPECT_TRUE(findContest(app.contests.listed(), "open")->freeBetContest);
    EXPECT_FALSE(findContest(app.contests.listed(), "live")->freeBetContest);
    // Feeds are fetched for the open and the active contest, not for the completed one.
    EXPECT_EQ(http.count("/feeds/"), 2);
    EXPECT_EQ(http.count("/feeds/past"), 0);
    // Just the contest with customAssets has a pack to download.
    EXPECT_EQ(http.count(".zip"), 1);
    EXPECT_EQ(http.count("images/contests/past.zip"), 1);

    // The second list comes without stats. It replaces the three contests, but the odds read from
    // the first must outlast it.
    http.answer(contestsPath, R"({"payload":[{"id":"open"}]})");
    wait(30s);
    EXPECT_EQ(app.contests.listed().size(), 1U);
    EXPECT_EQ(data.contestOdds["open"].teams["7"].moneyLine, 140);
}

// One mis-encoded name or absurd number in the list costs that value, not the lobby of every player.
TEST_F(ContestPoll, KeepsEveryContestOfAListWithOneBadValue) {
    http.answer(contestsPath, "{\"payload\":[{\"id\":\"a\",\"displayName\":\"Caf\xE9 Cup\",\"startTime\":1e400},"
                              "{\"id\":\"b\",\"displayName\":\"\\uD800 Open\",\"unknown\":-1e400}]}");
    app.contests.retrieveContestData();
    wait();
    ASSERT_EQ(app.contests.listed().size(), 2U);
    EXPECT_EQ(findContest(app.contests.listed(), "a")->displayName, "Caf\xEF\xBF\xBD Cup");
    EXPECT_EQ(findContest(app.contests.listed(), "a")->startTime, 0);
    EXPECT_EQ(findContest(app.contests.listed(), "b")->displayName, "\xEF\xBF\xBD Open");
}

TEST_F(ContestPoll, RebuildsTheLobbyFromTheSecondReplyOnAndGainsAChainWithEachCall) {
    std::string calls;
    app.screenCalls.createGameArea.subscribe({app, [&] { calls += "list "; }});
    app.screenCalls.updateUserData.subscribe({app, [&] { calls += "user "; }});
    data.mainInit = true;
    http.answer(contestsPath, R"({"payload":[]})");
    app.contests.retrieveContestData();
    app.contests.retrieveContestData();
    wait();
    // Two replies came but one round of calls, so the first reply doesn't rebuild the lobby.
    EXPECT_EQ(calls, "list user ");

    // With mainInit off, later replies must not call the subscribers.
    data.mainInit = false;
    wait(60s);
    // Both calls started a chain that repeats every 30 seconds: 2 requests at once and 2 × 2
    // within the minute make 6. A caller that asks again therefore adds lasting traffic.
    EXPECT_EQ(http.count(contestsPath), 6);
    EXPECT_EQ(calls, "list user ");
}

TEST_F(ContestPoll, KeepsTheListAfterABadBodyAndEmptiesItAfterANetworkError) {
    http.answer(contestsPath, R"({"payload":[{"id":"a"}]})");
    app.contests.retrieveContestData();
    wait();
    // The last body is valid JSON whose payload has the wrong type. It has to be treated like the
    // unreadable ones.
    for (const char* body : {"", "<html>", "[]", R"({"payload":{}})"}) {
        http.answer(contestsPath, body);
        wait(30s);
        EXPECT_EQ(app.contests.listed().size(), 1U) << body;
    }
    EXPECT_TRUE(dialogs.alerts.empty());

    http.answer(contestsPath, offline());
    wait(60s);
    // The list is present but empty, which differs from not having been retrieved. value() would
    // throw if it had been reset.
    EXPECT_TRUE(data.contestJSON.value().empty());
    // One alert for each of the two polls in the minute.
    ASSERT_EQ(dialogs.alerts.size(), 2U);
    EXPECT_EQ(dialogs.alerts[0].title, "Contest Retrieval Issue");
}

struct EntryPoll : ContestPoll {
    EntryPoll() {
        // An empty list is enough to let entry requests go out at once.
        data.contestJSON = ContestList();
        http.answer(entriesPath, R"([{"contestUrl":"a","entries":[{"slipUrlId":"s1"}]}])");
    }

    void fetch(EntriesFetch how = {}) {
        app.entries.retrieveUserData(how);
        wait();
    }
};

TEST_F(EntryPoll, WaitsForTheContestListAndTakesItsStartTimes) {
    data.contestJSON.reset();
    fetch();
    wait(1s);
    EXPECT_EQ(http.count(entriesPath), 0);

    data.contestJSON = {std::make_shared<Contest>(Contest{.id = "a", .startTime = 99})};
    // The waiting request has to notice the new list within 100 ms.
    wait(100ms);
    EXPECT_EQ(http.sent(entriesPath).at(0).headers, app.api.headers(HeaderSet::StandardWithToken));
    EXPECT_TRUE(data.userContestsRetrieved);
    // The entries reply carries no start time, so 99 can come from the contest list alone.
    EXPECT_EQ(data.myHistoricalGames.at(0).startTime, 99);
}

TEST_F(EntryPoll, IsThrottledUnlessForcedAndKeepsOneTimer) {
    fetch();
    wait(5s);
    fetch();
    EXPECT_EQ(http.count(entriesPath), 1);
    fetch({.force = true});
    // The timer of the first fetch would be due about 55 seconds after the forced one. The count
    // still being 2 at 59 seconds shows that the forced fetch replaced it.
    wait(59s);
    EXPECT_EQ(http.count(entriesPath), 2);
    wait(1s);
    EXPECT_EQ(http.count(entriesPath), 3);
}

TEST_F(EntryPoll, GoesOnWhenTheRefreshRateIsLongerThanItsPeriod) {
    data.refreshRate = 90;
    fetch();
    wait(180s);
    // Three requests in 180 seconds fit one at the start and one every 90. If the refresh rate
    // merely blocked the timer's request without a new one being set, polling would end.
    EXPECT_EQ(http.count(entriesPath), 3);
}

TEST_F(EntryPoll, EmptiesOneListAfterABadBodyAndBothAfterANetworkError) {
    fetch();
    // The first fetch set this flag. It is cleared to show that neither failure sets it again.
    data.userContestsRetrieved = false;
    http.answer(entriesPath, "<html>");
    wait(60s);
    EXPECT_TRUE(data.myHistoricalGames.empty());
    // A bad body empties the historical games but leaves the raw entries, while the network error
    // below empties both.
    EXPECT_EQ(data.userEntryJSON.size(), 1U);

    http.answer(entriesPath, offline());
    wait(60s);
    EXPECT_TRUE(data.userEntryJSON.empty());
    EXPECT_FALSE(data.userContestsRetrieved);
}

TEST_F(EntryPoll, DropsTheReplyOfAnEarlierSignInAndStops) {
    fetch();
    // Cleared so that an entry found at the end could come from the late reply alone.
    data.myHistoricalGames.clear();
    app.entries.retrieveUserData({.force = true});
    // The forced request is still on its way when the sign-in ends.
    app.api.endSignIn();
    data.userToken.reset();
    wait(5min);
    EXPECT_EQ(app.entries.findUserEntry("a"), nullptr);
    // The two requests made before the sign-out, and none from the timer in the five minutes
    // after.
    EXPECT_EQ(http.count(entriesPath), 2);
}

struct ImagePacks : testing::Test, TestApp {
    // Spells the header "Etag", where other replies here have "ETag". Header names ignore case, so
    // the lookup must accept both.
    static Reply pack(const std::string& tile, const std::string& tag) {
        return {.status = 200,
                .response = zipArchive({{"c1_tile.png", tile}, {"c1_config.txt", "{}"}}),
                .responseHeaders = {{"Etag", tag}}};
    }

    /// Fetches the pack, and gives the ETag that the request carried.
    std::string fetch(Reply reply) {
        http.answer("images/contests/c1.zip", std::move(reply));
        app.packs.downloadContestAssetPack("c1");
        wait();
        const Headers headers = http.sent().back().headers;
        return headers.empty() ? "none" : concat(headers[0].first, " ", headers[0].second);
    }

    std::optional<std::string> tile() const { return files.read(contestArt("c1", "tile.png")); }

    const Reply notModified{.status = 304, .responseHeaders = {{"ETag", "v1"}}};
};

TEST_F(ImagePacks, AreRevalidatedOnlyWhileTheirArtIsAtHand) {
    EXPECT_EQ(fetch(pack("one", "v1")), "none");
    EXPECT_EQ(tile(), "one");

    // An empty set of contests makes all art stale. The unpacked picture goes, but the copy in the
    // temporary folder stays.
    app.packs.removeStaleContestArt({});
    ASSERT_FALSE(tile());
    EXPECT_EQ(fetch(notModified), "If-None-Match v1");
    // A 304 has no body, so the picture is restored from that temporary copy.
    EXPECT_EQ(tile(), "one");

    // Now the reverse: the unpacked picture remains without the temporary copy, and the tag may
    // still be sent. With both gone, a 304 would leave nothing to show, so the last request must
    // carry no tag.
    files.clear(Folder::Temporary);
    EXPECT_EQ(fetch(notModified), "If-None-Match v1");
    app.packs.removeStaleContestArt({});
    EXPECT_EQ(fetch(pack("one", "v1")), "none");
}

TEST_F(ImagePacks, KeepTheirArtAndTagThroughABrokenOrRefusedDownload) {
    fetch(pack("one", "v1"));
    fetch({.status = 200, .response = "half a zip", .responseHeaders = {{"ETag", "v2"}}});
    fetch({.status = 404, .responseHeaders = {{"ETag", "page"}}});
    fetch(offline());
    EXPECT_EQ(tile(), "one");
    // Still v1, although the broken archive and the 404 page brought tags of their own. Had v2
    // been stored, a 304 could have kept the old art for good.
    EXPECT_EQ(fetch(pack("two", "v2")), "If-None-Match v1");
    EXPECT_EQ(tile(), "two");
}

TEST_F(ImagePacks, LoseOnlyThePicturesOfContestsThatLeft) {
    for (const char* name : {"c1_a_b.png", "c10_tile.png", "c10_config.txt", "week_2_tile.png", "loading.png"})
        files.write({name, Folder::Documents}, "");
    http.answer(contestsPath, R"({"payload":[{"id":"c1"},{"id":"week_2"}]})");
    app.contests.retrieveContestData();
    wait();
    // Just c10_tile.png goes. It must not pass for art of c1, whose id it begins with; week_2
    // shows that ids may contain underscores, and text files and pictures without a contest stay.
    EXPECT_EQ(files.list(Folder::Documents), (Lines{"c10_config.txt", "c1_a_b.png", "loading.png", "week_2_tile.png"}));
}

TEST_F(ImagePacks, WriteOnlyTheirOwnContestsArt) {
    files.write({"contestETags.txt", Folder::Documents}, "{}");
    // The archive of c1 also holds the tag file and a picture of c2. Unpacking either would let
    // one contest overwrite what others depend on.
    fetch({.status = 200,
           .response = zipArchive({{"c1_tile.png", "one"}, {"contestETags.txt", "x"}, {"c2_tile.png", "x"}})});
    EXPECT_EQ(tile(), "one");
    EXPECT_EQ(files.read({"contestETags.txt", Folder::Documents}), "{}");
    EXPECT_FALSE(files.exists(contestArt("c2", "tile.png")));
}

TEST_F(ImagePacks, TrustNoContestId) {
    app.packs.downloadContestAssetPack("../../x");
    app.packs.downloadContestAssetPack("a?b");
    // The id with a path in it causes no request. The other is sent with its question mark
    // encoded, as it would otherwise begin the query.
    ASSERT_EQ(http.sent().size(), 1U);
    EXPECT_TRUE(http.sent()[0].url.ends_with("images/contests/a%3Fb.zip"));
}

} // namespace
} // namespace pikora::test
