/*
 * Runs the demo server in this process and talks to it over real HTTP, with its clock and text
 * messages under the test's control. State is changed through requests, time is moved by
 * waitMinutes, and results are read back through the same endpoints the app uses. A restart
 * replaces the server on the same data folder, so whatever is still there afterwards must have
 * been saved. One test also decodes the server's JSON with the app's own model and compares the
 * scoring.
 */
#include "demo/demoServer.h"
#include "model/entryPoints.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <optional>

namespace pikora::demo {
namespace {

using Json = nlohmann::json;

// The server's callbacks hold this object and use the clock and code members, so it must be gone
// before they are. Being declared last, it would also be destroyed first.
class DemoServerTest : public testing::Test {
protected:
    DemoServerTest() { restart(); }

    ~DemoServerTest() override {
        // The server goes before its folder, so that nothing is still using the files when they
        // are removed.
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    void restart() {
        // The old server must be fully destroyed before a new one opens the same data folder.
        server_.reset();
        server_.emplace(DemoServer::Options{.dataFolder = folder_ / "data",
                                            .assetFolder = folder_ / "assets",
                                            .now = [this] { return nowMs_.load(); },
                                            .onSms = [this](auto&, auto& code) { smsCode_ = code; }});
    }

    // Minutes may be negative, which sets the clock back.
    void waitMinutes(std::int64_t minutes) { nowMs_ += minutes * 60'000; }

    // A null body means GET, anything else POST as JSON. The current token_ goes with every
    // request, even when empty. If no reply arrives, a default response is returned, so a status
    // check fails instead of an empty result being read.
    httplib::Response send(const std::string& path, const Json& body = nullptr, httplib::Headers headers = {}) {
        httplib::Client client(server_->url());
        headers.emplace("Authorization", "Bearer " + token_);
        const auto result =
            body.is_null() ? client.Get(path, headers) : client.Post(path, headers, body.dump(), "application/json");
        return result ? *result : httplib::Response();
    }

    Json ask(const std::string& path, const Json& body = nullptr) { return Json::parse(send(path, body).body); }

    // Gives a null value when no row matches; a row that lacks the field makes at() throw.
    static Json rowWith(const Json& rows, const char* field, const std::string& value) {
        const auto row = std::ranges::find_if(rows, [&](const Json& each) { return each.at(field) == value; });
        return row == rows.end() ? Json() : *row;
    }

    Json quickFire() { return rowWith(ask("/edge/qna/contests")["payload"], "id", "quick-fire"); }
    Json quickFireSlip() { return rowWith(ask("/qna/userEntries"), "contestUrl", "quick-fire")["entries"][0]; }

    /// Picks the same side and range in all six games.
    Json enterQuickFire(int side, int range) {
        Json body{{"contestId", "quick-fire"}};
        for (int number = 1; number <= 6; ++number) {
            const Json part{{"type", "ENTITY_AND_RANGE"}, {"selection", side}, {"rangeSelection", range}};
            // The first push_back turns the absent answers member from null into an array.
            body["answers"].push_back({{"questionNumber", number}, {"parts", Json::array({part})}});
        }
        return ask("/qna/lineup", body);
    }

    // The process id keeps test processes that run side by side out of each other's data.
    const std::filesystem::path folder_ = testing::TempDir() + "pikora-demo-test-" + std::to_string(getpid());
    // Atomic because the test thread blocks in send while the server handles the request, so the
    // clock is read on another thread.
    std::atomic<std::int64_t> nowMs_ = 1'800'000'000'000;
    std::string smsCode_;
    std::string token_ = "demo";
    std::optional<DemoServer> server_;
};

TEST_F(DemoServerTest, OnlyAKnownTokenReachesAnAccount) {
    EXPECT_EQ(send("/qna/userEntries").status, 200);
    for (const char* token : {"wrong", ""}) {
        token_ = token;
        EXPECT_EQ(send("/qna/userEntries").status, 401);
        EXPECT_EQ(send("/qna/userInfo").status, 406);
    }

    const std::string phone = "(201) 555-0199";
    send("/requestSmsCode", {{"phoneNumber", phone}});
    // A wrong code is refused but does not use up the right one, which still signs in on the next
    // line.
    EXPECT_EQ(send("/confirmSmsCode", {{"phoneNumber", phone}, {"smsCode", "000000"}}).status, 401);
    const Json signIn = ask("/confirmSmsCode", {{"phoneNumber", phone}, {"smsCode", smsCode_}});
    EXPECT_EQ(signIn.at("newUser"), true);
    // From here on requests are made as the new user, who has no entries yet. Deleting that user
    // must also end the token.
    token_ = signIn.at("access_token");
    EXPECT_EQ(ask("/qna/userEntries"), Json::array());

    send("/qna/deleteUser", Json::object());
    EXPECT_EQ(send("/qna/userEntries").status, 401);
}

TEST_F(DemoServerTest, AShippingLabelChangesNoProfile) {
    const Json label{{"firstName", "Cy"}, {"lastName", "Parcel"}, {"email", "cy@mail.test"}, {"address", "1 Elm St"},
                     {"address2", ""},    {"city", "Newark"},     {"state", "NJ"},           {"postalCode", "07102"}};
    for (const char* token : {"demo", "solo"}) {
        token_ = token;
        const Json before = ask("/qna/userInfo");
        EXPECT_EQ(ask("/qna/updateAccount", label)["success"], true);
        EXPECT_EQ(ask("/qna/userInfo"), before) << token;
    }
    Json unnamed = label;
    unnamed["firstName"] = "";
    EXPECT_EQ(ask("/qna/updateAccount", unnamed)["errors"], Json::array({"FIRST_NAME_CHECK_FAILED"}));
}

TEST_F(DemoServerTest, AnEntryCanBeChangedUntilTheLock) {
    // Side 2 and range 5 do not exist and come back as an error in the reply. A contest id of the
    // wrong type is turned away with status 400 instead.
    EXPECT_TRUE(enterQuickFire(2, 0).contains("error"));
    EXPECT_TRUE(enterQuickFire(0, 5).contains("error"));
    EXPECT_EQ(send("/qna/lineup", {{"contestId", 7}}).status, 400);

    const Json slipId = enterQuickFire(0, 0)["results"][0].at("slipUrlId");
    // The contest locks five minutes after the start. At four minutes a second entry replaces the
    // picks and keeps the slip; at five it is refused, so the range read back below is the 2 of
    // the second entry.
    waitMinutes(4);
    EXPECT_EQ(enterQuickFire(1, 2)["results"][0]["slipUrlId"], slipId);
    waitMinutes(1);
    EXPECT_EQ(enterQuickFire(0, 0)["error"]["text"], "CONTEST_ENTRY_ERROR_CONTEST_STARTED");
    EXPECT_EQ(quickFire()["state"], "LOCKED");
    EXPECT_EQ(quickFireSlip()["answers"][0]["parts"][0]["userRangeSelection"], 2);
}

TEST_F(DemoServerTest, AContestPaysOnceForThePointsThatTheScoreFeedImplies) {
    const int balance = ask("/qna/userInfo")["balance"];
    enterQuickFire(0, 1);
    // At eleven minutes the contest is still running and nothing has been paid; one minute later
    // the winnings are due.
    waitMinutes(11);
    EXPECT_EQ(quickFire()["state"], "ACTIVE");
    EXPECT_EQ(ask("/qna/userInfo")["lastWinnings"], 0);
    waitMinutes(1);

    int points = 0;
    Json contest = quickFire();
    Json feed = ask("/scores/");
    for (Json& question : contest["questions"]) {
        const Json game = rowWith(feed["sportEvents"], "id", question["event"]["providerId"]);
        const int lead = game.value("homeScore", 0) - game.value("awayScore", 0);
        // Recomputes the score from the feed for side 0, the home team, and range 1, a lead of 4
        // to 6. A home win by 5 gives 3 + 2 = 5 points, a win by 10 gives 3, and a tie or loss
        // gives 0.
        points += (lead > 0 ? 3 : 0) + (lead >= 4 && lead <= 6 ? 2 : 0);
    }
    // With no points the payment checks below would hold even if nothing were paid.
    ASSERT_GT(points, 0);

    int ahead = 0;
    int total = 0;
    Json live = ask("/qna/liveContest/quick-fire");
    for (const auto& [score, count] : live["countByPoints"].items()) {
        // Each key is a score and its value the number of entries with it. Only higher scores
        // count as ahead, so equal scores share a rank: four entries above make rank 5.
        ahead += std::stoi(score) > points ? count.get<int>() : 0;
        total += count.get<int>();
    }
    EXPECT_EQ(contest["currentEntries"], total);
    EXPECT_EQ(quickFireSlip()["rankInfo"], (Json{{"rank", ahead + 1}, {"cash", 50 * points}}));

    // Starting again after the contest has ended must not pay a second time, so the balance holds
    // the winnings exactly once.
    restart();
    EXPECT_EQ(ask("/qna/userInfo")["lastWinnings"], 50 * points);
    EXPECT_EQ(ask("/qna/userInfo")["balance"], balance + 50 * points);
}

// The app counts an entry's points by its own rules. Where it counts them as the server does, the entries that the
// live record has above that score are exactly those that the server ranks ahead of the user.
TEST_F(DemoServerTest, TheAppCountsEveryKindOfEntryAsTheServerRanksIt) {
    // The test and the app use different Json types, so a value crosses over as text.
    const auto decoded = [](const Json& json) { return ::pikora::Json::parse(json.dump()).value(); };
    waitMinutes(100);
    const Json entries = ask("/qna/userEntries");
    const Json contests = ask("/edge/qna/contests");
    int checked = 0;
    for (const Json& record : contests["payload"]) {
        const std::string id = record["id"];
        if (!id.starts_with("live-") && !id.starts_with("past-"))
            continue;
        SCOPED_TRACE(id);
        const Contest contest = decodeContest(decoded(record));
        const EntrySlip slip = decodeUserEntry(decoded(rowWith(entries, "contestUrl", id))).entries.at(0);
        const EntryPoints points = entryPoints(slip, contest);
        ASSERT_GT(points.possible, 0);
        // The other two rules must give the same points as the default one, or the app's screens
        // would disagree about an entry.
        for (const PointsRule rule : {PointsRule::Results, PointsRule::EntriesList})
            EXPECT_EQ(entryPoints(slip, contest, rule), points);

        int ahead = 0;
        const Json live = ask("/qna/liveContest/" + id);
        for (const auto& [score, count] : live["countByPoints"].items())
            ahead += std::stoi(score) > points.earned ? count.get<int>() : 0;
        EXPECT_EQ(rankOf(slip), ahead + 1);
        ++checked;
    }
    // Guards the loop itself: contests missing from the reply or skipped by the id check would
    // otherwise pass unnoticed.
    EXPECT_EQ(checked, 16);
}

TEST_F(DemoServerTest, ARestartGoesOnWhereTheLastRunEnded) {
    // Changes one thing of each kind, an entry, a friend, a picture and a spin, so that each has
    // to be saved separately.
    enterQuickFire(1, 3);
    send("/qna/addFriends", {{"phones", {"EliNovak"}}});
    send("/qna/avatar/upload", {{"image", "/9j/4A=="}});
    waitMinutes(2);
    send("/prizewheel/spin");

    // The quick contest had five minutes to its start and two have passed. Even with the clock set
    // far back, the new run must resume with the remaining three rather than keep the old absolute
    // time.
    waitMinutes(-1000);
    restart();
    EXPECT_EQ(quickFire()["startTime"], nowMs_ + std::int64_t{3} * 60'000);
    EXPECT_EQ(quickFireSlip()["answers"][5]["parts"][0]["userSelection"], 1);
    EXPECT_FALSE(rowWith(ask("/qna/friends")["friends"], "username", "EliNovak").is_null());
    // The account starts with eight spins, as the wheel test shows by using them up, and one was
    // spent above.
    EXPECT_EQ(ask("/prizewheel/spin-tokens")["count"], 7);
    EXPECT_EQ(send("/cdn/images/qna/avatar/player-d0001").body, "\xFF\xD8\xFF\xE0");
}

TEST_F(DemoServerTest, TheWheelAwardsEveryKindOfPrizeInTurnAndSometimesNone) {
    std::vector<std::string> won;
    for (int spin = 0; spin < 8; ++spin) {
        const Json prize = ask("/prizewheel/spin")["userPrize"];
        // Joins type and amount, so a 25 money prize reads MONEY25; a spin without a prize becomes
        // an empty string.
        won.push_back(prize.is_null()
                          ? ""
                          : prize["prize"]["type"].get<std::string>() + prize["prize"].value("amount", Json()).dump());
    }
    EXPECT_EQ(won, (std::vector<std::string>{"MONEY25", "", "PHYSICAL0", "FREE_BETS10", "CONTEST_ENTRY0", "NFT0",
                                             "LIVE_EVENT0", ""}));
    // Eight spins exhaust the tokens. A further one is refused and leaves the count at 0, not
    // below.
    EXPECT_EQ(send("/prizewheel/spin").status, 403);
    EXPECT_EQ(ask("/prizewheel/spin-tokens"), Json({{"count", 0}}));
}

TEST_F(DemoServerTest, TheSponsorsGatewayTakesOneEntryAContest) {
    // The email is the same each time, so the contest makes the difference: a repeat gets 400,
    // another contest is accepted, and the record of it outlasts a restart.
    const auto enter = [&](const char* contest) {
        return send("/promo/prod/pikoraPromoEntry", {{"contestUrl", contest}, {"email", "sam@example.com"}}).status;
    };
    EXPECT_EQ(enter("house-giveaway"), 200);
    EXPECT_EQ(enter("house-giveaway"), 400);
    EXPECT_EQ(enter("quick-fire"), 200);
    restart();
    EXPECT_EQ(enter("quick-fire"), 400);
}

TEST_F(DemoServerTest, TheContentHostHonoursAnETagAndStaysInItsFolder) {
    std::filesystem::create_directories(folder_ / "assets/packs");
    std::ofstream(folder_ / "assets/packs/a.zip") << "pack";
    // Lies beside the asset folder, not in it, so neither a path with two dots nor an absolute
    // path may reach it.
    std::ofstream(folder_ / "secret.png") << "secret";

    const auto pack = send("/cdn/images/contests/a.zip");
    EXPECT_EQ(pack.body, "pack");
    // Sending back the ETag of the first reply tells the server that the client already has this
    // version, hence 304.
    EXPECT_EQ(send("/cdn/images/contests/a.zip", nullptr, {{"If-None-Match", pack.get_header_value("ETag")}}).status,
              304);
    EXPECT_EQ(send("/cdn/../secret.png").status, 404);
    EXPECT_EQ(send("/cdn/" + (folder_ / "secret.png").string()).status, 404);
}

TEST_F(DemoServerTest, TheGeocoderMapsAStatesPositionBack) {
    for (const char* state : {"NJ", "WA", "DC"}) {
        const Position at = positionIn(state);
        // Takes a state's position through the reverse lookup, which must name the same state even
        // after to_string cuts the coordinates to six decimals.
        Json reply = ask("/geocode/v1.4/reverse?q=" + std::to_string(at.latitude) + "," + std::to_string(at.longitude));
        EXPECT_EQ(reply["results"][0]["address_components"]["state"], state);
    }
}

} // namespace
} // namespace pikora::demo
