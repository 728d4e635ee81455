#include "core/account.h"

#include "core/navigation.h"
#include "core/screen.h"
#include "core/screenCalls.h"
#include "core/wheel.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

// The amounts are in cents and the date is in ISO order: a balance of 123456 is shown as 1,234.56,
// and 1990-03-07 is kept as 03/07/1990. There is a qnaFirstName but no firstName; the two are
// separate fields.
constexpr const char* annsRecord = R"({
    "urlId": "ann-0000d", "userName": "ann", "qnaAccount": true, "qnaFirstName": "Ann", "qnaEmail": "ann@mail.test",
    "dateOfBirth": "1990-03-07", "balance": 123456, "freeBetBalance": 500, "lastWinnings": 2500,
    "avatarUploaded": true, "cashoutInfo": {"ssnRequired": true},
    "leaderBoardInfo": {"money": {"allTime": {"rank": 3, "amount": 9}}}})";

// Where the avatar of the signed-in user is stored, under one name for every user. It therefore
// has to go when the user changes.
const File ownPhoto{"userProfile0.jpeg", Folder::Documents};
const CreateAccountRequest newProfile{
    .firstName = "Bo", .lastName = "Ng", .newUserName = "bong", .email = "bo@mail.test", .dateOfBirth = "1985-12-01"};

struct AccountTest : testing::Test, TestApp {
    AccountTest() : TestApp({.token = "annsToken"}) {}

    // Sets the answer, asks for it and lets it arrive. The plain wait() is shorter than one
    // second, so a reply that was given a delay of 1s is still on its way afterwards.
    void receive(std::string record) {
        http.answer("/qna/userInfo", std::move(record));
        account.retrieveUserInfo();
        wait();
    }

    Account& account = app.account;
};

TEST_F(AccountTest, TheRecordFillsTheSharedStateAndTheAvatarIsAwaited) {
    // The delay separates the two arrivals: the record is in after receive(), while the image flag
    // must stay false until the photo has been written to its file.
    http.answer("/avatar/ann-0000d", "photo", 1s);
    receive(annsRecord);

    EXPECT_EQ(data.userBalance, "1,234.56");
    EXPECT_EQ(data.rawUserBalance, 1234.56);
    EXPECT_TRUE(data.userWin);
    EXPECT_EQ(data.userID, 7);
    EXPECT_EQ(data.firstName, "");
    EXPECT_EQ(data.userInfoTable.value().qnaFirstName, "Ann");
    EXPECT_EQ(data.userInfoTable.value().dateOfBirth, "03/07/1990");
    EXPECT_TRUE(data.userInfoRetrieved);
    EXPECT_FALSE(data.playerImageDownloaded);

    wait(1s);
    EXPECT_TRUE(data.playerImageDownloaded);
    EXPECT_EQ(files.read(ownPhoto), "photo");
    EXPECT_EQ(bridge.callsTo("setUserInfo"), Lines{R"(setUserInfo["ann-0000d","ann@mail.test"])"});
    EXPECT_EQ(bridge.callsTo(R"(reportAnalytics["userAction","signOn","ann-0000d")").size(), 1U);
}

TEST_F(AccountTest, ASparseRecordResetsSomeFieldsAndLeavesOthers) {
    receive(annsRecord);
    data.onboardSessionID = 0;
    // This record has no balance, winnings, cashoutInfo or leaderBoardInfo. The first two fall
    // back to "0" and false, while the last two keep the values of the earlier record.
    receive(R"({"urlId": "ann-0000d", "linkedLumioAccount": true, "lumioEmail": "linked@mail.test"})");

    EXPECT_EQ(data.userBalance, "0");
    EXPECT_FALSE(data.userWin);
    EXPECT_EQ(data.userEmail, "linked@mail.test");
    EXPECT_TRUE(data.ssnRequired);
    EXPECT_EQ(data.leaderBoardInfo.value().money.allTime.rank, 3);
    EXPECT_EQ(bridge.callsTo(R"(reportAnalytics["system","conversion","0")").size(), 1U);
}

TEST_F(AccountTest, ANetworkErrorCountsAsArrivedButGarbageDoesNot) {
    receive("<html>");
    EXPECT_FALSE(data.userInfoRetrieved);

    // Two flags part ways here. Being offline sets userInfoRetrieved, so whoever waits for the
    // record can go on, but userRecordRead stays false until a record has really been parsed. An
    // unreadable reply sets neither.
    http.answer("/qna/userInfo", offline());
    account.retrieveUserInfo();
    wait();
    EXPECT_TRUE(data.userInfoRetrieved && data.playerImageDownloaded);
    EXPECT_FALSE(data.userRecordRead);

    receive(annsRecord);
    EXPECT_TRUE(data.userRecordRead);
    // A later poll that fails leaves the record that was read, and the name edit open.
    http.answer("/qna/userInfo", offline());
    account.retrieveUserInfo();
    wait();
    receive("<html>");
    EXPECT_TRUE(data.userRecordRead);
    EXPECT_EQ(data.userName, "ann");
    // A new sign-in takes the flag back, since the record that was read belongs to the previous
    // token.
    account.signIn("bosToken");
    EXPECT_FALSE(data.userRecordRead);
}

TEST_F(AccountTest, TheBalanceIsReadAgainOnlyFromARecordThatHoldsOne) {
    receive(annsRecord);
    int reads = 0;
    // The callback counts only balances that were really read, so after the four failures below
    // the count must still be 0.
    const auto readAgain = [&](Reply reply) {
        http.answer("/qna/userInfo", std::move(reply));
        account.refreshBalance({app, [&] { ++reads; }});
        wait();
    };
    // The server error carries a well-formed balance of 100. It must be ignored for its status
    // alone, or the display would change to 1.00.
    const std::pair<const char*, Reply> failed[] = {
        {"offline", offline()},
        {"a server error", {.status = 500, .response = R"({"balance": 100})"}},
        {"no record", ok("<html>")},
        {"no balance", ok(R"({"urlId": "ann-0000d"})")},
    };
    for (const auto& [what, reply] : failed) {
        readAgain(reply);
        EXPECT_EQ(data.userBalance, "1,234.56") << what;
        EXPECT_EQ(data.rawUserBalance, 1234.56) << what;
    }
    EXPECT_EQ(reads, 0);

    // Only the balance is taken from this record: 6750 cents become 67.50, and the different
    // userName is passed over.
    readAgain(ok(R"({"urlId": "ann-0000d", "userName": "other", "balance": 6750})"));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(data.userBalance, "67.50");
    EXPECT_EQ(data.rawUserBalance, 67.5);
    // Looking at the wallet is no new sign-on.
    EXPECT_EQ(data.userName, "ann");
    // The one sign-on was reported by receive() at the start; refreshing the balance adds none.
    EXPECT_EQ(bridge.callsTo(R"(reportAnalytics["userAction","signOn")").size(), 1U);
}

// Whether the record is read at the start or again for the wallet's balance.
TEST_F(AccountTest, ARejectedTokenLeadsToANewSignInThatInheritsNothing) {
    addBlankScreens({screens::primary});
    const std::pair<const char*, std::function<void()>> readings[] = {
        {"the record", [&] { account.retrieveUserInfo(); }},
        {"the balance",
         [&] {
             account.refreshBalance({app, [] {}});
         }},
    };
    for (const auto& [what, read] : readings) {
        SCOPED_TRACE(what);
        // Each round starts away from the primary screen, so arriving there can only be the result
        // of the rejection.
        showBlankScene(screens::balance);
        account.signIn("annsToken");
        receive(annsRecord);
        files.write(ownPhoto, "photo");
        dialogs.alerts.clear();
        // Status 406 is how the server turns a token down. It replaces the good answer that
        // receive() set just before.
        http.answer("/qna/userInfo", {.status = 406});
        read();
        wait();

        EXPECT_FALSE(files.exists(ownPhoto));
        ASSERT_EQ(dialogs.alerts.size(), 1U);
        // The photo is already gone, but the scene changes only after the user has answered the
        // alert.
        EXPECT_NE(app.navigation.currentScene(), screens::primary);
        dialogs.alerts[0].onChoice(0);
        wait(1s);
        EXPECT_EQ(app.navigation.currentScene(), screens::primary);

        account.signIn("bosToken");
        EXPECT_FALSE(data.userUrlId || data.userInfoTable || data.userInfoRetrieved);
    }
}

TEST_F(AccountTest, TheSignInSurvivesARestartWithItsTokenOnlyInTheKeychain) {
    account.signIn("secret");
    data.userImageIndex = 2;
    data.defaultScroller = true;
    account.storeSignIn();
    // The preferences are a plain file in the app's folder, so the token must not appear in it in
    // any form that can be searched for.
    EXPECT_FALSE(contains(platform::readWhole(folder.path() / "preferences.json").value(), "secret"));

    // Stands for the restart: everything in memory is lost, and what restoreSignIn() brings back
    // can only come from storage.
    data = {};
    ASSERT_TRUE(account.restoreSignIn());
    EXPECT_EQ(data.userToken, "secret");
    EXPECT_EQ(data.userImageIndex, 2);
    EXPECT_TRUE(data.defaultScroller);
}

TEST_F(AccountTest, SigningOutLeavesNothingOfTheUser) {
    addBlankScreens({screens::primary});
    receive(annsRecord);
    // From here to the sign-out, fields that the record does not fill are given values other than
    // their defaults. Otherwise the checks below would pass even if nothing were cleared.
    app.wheel.markLocalOnbardingAsSeen();
    data.myHistoricalGames.emplace_back();
    data.friendsInfo.friends.emplace_back();
    data.spinTokens = 3;
    data.prizeWheelSeen = data.userProfileCompleted = data.ssnRequired = true;

    account.signOut();
    wait();

    EXPECT_EQ(app.navigation.currentScene(), screens::primary);
    EXPECT_TRUE(data.loggedOut);
    EXPECT_FALSE(account.restoreSignIn());
    EXPECT_EQ(files.list(Folder::Documents), Lines());
    EXPECT_FALSE(data.leaderBoardInfo || data.userInfoTable || data.dateOfBirth || data.userInfoRetrieved);
    EXPECT_FALSE(data.userName || data.qnaEmail || data.qnaAccount || data.ssnRequired);
    EXPECT_FALSE(data.spinTokens || data.prizeWheelSeen || data.userProfileCompleted);
    EXPECT_EQ(data.rawUserBalance, 0);
    EXPECT_EQ(data.freeBetBalance, 0);
    EXPECT_TRUE(data.myHistoricalGames.empty() && data.friendsInfo.friends.empty());
    // The logout report still names the user, so the id has to be read before the shared state is
    // wiped.
    EXPECT_EQ(bridge.callsTo(R"(reportAnalytics["userAction","logout","ann-0000d")").size(), 1U);
}

TEST_F(AccountTest, SigningOutDiscardsEveryBuiltScene) {
    struct Counted final : Screen {
        using Screen::Screen;
        // Logs once for each time a screen is built, which makes building countable through
        // logLines.
        void create() override { app().log("built"); }
    };
    app.navigation.add<Counted>(screens::userGames);
    app.navigation.add<Counted>(screens::more);
    addBlankScreens({screens::primary});
    const auto visitBoth = [this] {
        for (const ScreenName screen : {screens::userGames, screens::more}) {
            app.navigation.gotoScene(screen);
            wait();
        }
    };

    visitBoth();
    account.signOut();
    wait();
    visitBoth();
    // Two screens are built on the first round and again after the sign-out, which makes 4. Had
    // the scenes been kept, the second round would build none and the count would stay at 2.
    EXPECT_EQ(std::ranges::count(logLines, "built"), 4);
}

TEST_F(AccountTest, RepliesToAnEarlierSignInAreDropped) {
    http.answer("/avatar/", "photo", 1s);
    receive(annsRecord);
    // These replies take one second, so all of them are still under way when the user changes
    // below. The avatar asked for by receive() is too.
    http.answer("/qna/userInfo", annsRecord, 1s);
    http.answer("/qna/friends", R"({"friends": [{}]})", 1s);
    http.answer("/spin-tokens", R"({"count": 3})", 1s);
    http.answer("/qna/createAccount", R"({"success": true})", 1s);
    account.retrieveUserInfo();
    app.wheel.getUserTokens();
    account.createAccount(newProfile);

    account.signOut();
    account.signIn("bosToken");
    // Long enough for every late reply to land in the new session. If one were accepted, the new
    // user would get the old user's record, friend, 3 spin tokens or photo.
    wait(2s);

    EXPECT_FALSE(data.userUrlId || data.userInfoTable);
    EXPECT_TRUE(data.friendsInfo.friends.empty());
    EXPECT_EQ(data.spinTokens, 0);
    EXPECT_FALSE(files.exists(ownPhoto));
}

TEST_F(AccountTest, TheLobbyRecordIsAskedForUntilItArrives) {
    account.retrieveLobbyData();
    wait(10s);
    EXPECT_FALSE(data.lobbyDataRetrieved);

    // Nobody asks again here: the retry that retrieveLobbyData() started has to pick up the new
    // answer within ten seconds. An empty object is enough to count as arrived.
    http.answer("/opklobby", "{}");
    wait(10s);
    EXPECT_TRUE(data.lobbyDataRetrieved && data.lobbyInfo);
    // Drops the requests counted so far, so a count of 0 after another minute shows that the
    // polling has ended.
    http.forget();
    wait(60s);
    EXPECT_EQ(http.count("/opklobby"), 0);
}

TEST_F(AccountTest, TheVersionIsPendingKnownOrFailed) {
    // The steps build on each other. An unreadable reply leaves an empty string, a good one the
    // version, and being offline then replaces even the known "1.9" with no value.
    const std::pair<Reply, std::optional<std::string>> steps[] = {
        {ok("<html>"), ""}, {ok(R"({"version": "1.9"})"), "1.9"}, {offline(), std::nullopt}};
    for (const auto& [reply, version] : steps) {
        http.answer("/version", reply);
        account.retrieveVersionNumber();
        wait();
        EXPECT_EQ(data.versionNumber, version);
    }
}

TEST_F(AccountTest, ANewProfileIsStoredAndEndsTheWheelsIntroduction) {
    addBlankScreens({screens::main});
    showBlankScene(screens::prizeWheelOnboarding);
    int lobbyRefreshes = 0;
    // Subscribed before the account is created, so that a refresh at any point would be counted.
    // Leaving the wheel's introduction for the main screen must cause none.
    app.screenCalls.updateUserData.subscribe({app, [&] { ++lobbyRefreshes; }});
    http.answer("/qna/createAccount", R"({"success": true})");
    http.answer("/mark-onboarded", R"({"success": true})");

    account.createAccount(newProfile);
    wait(1s);

    // The body is compared as text, so the order of the members counts as well. The date travels
    // in ISO order, though it is stored below as 12/01/1985.
    EXPECT_EQ(http.sent("/qna/createAccount").at(0).body,
              R"({"firstName":"Bo","lastName":"Ng","newUserName":"bong","email":"bo@mail.test",)"
              R"("nflOptIn":true,"dateOfBirth":"1985-12-01"})");
    EXPECT_EQ(data.userInfoTable.value().qnaUsername, "bong");
    EXPECT_EQ(data.dateOfBirth, "12/01/1985");
    EXPECT_EQ(lobbyRefreshes, 0);
    EXPECT_EQ(app.navigation.currentScene(), screens::main);
    EXPECT_FALSE(dialogs.busy);
}

TEST_F(AccountTest, AChangeChangesWhatItSentAndKeepsTheRestOfTheProfile) {
    addBlankScreens({screens::main});
    showBlankScene(screens::more);
    receive(R"({"urlId": "ann-0000d", "userName": "ann", "qnaAccount": true, "qnaFirstName": "Ann",
                "qnaEmail": "ann@mail.test", "dateOfBirth": "1990-03-07", "favoriteLeague": "NBA"})");
    http.answer("/qna/updateAccount", R"({"success": true})");

    // The giveaway form sends the names and the e-mail alone.
    account.updateAccount({.firstName = "Anna", .lastName = "Li", .email = "new@mail.test"});
    wait(1s);
    EXPECT_EQ(http.sent("/qna/updateAccount").at(0).body,
              R"({"firstName":"Anna","lastName":"Li","email":"new@mail.test"})");
    EXPECT_EQ(data.qnaEmail, "new@mail.test");
    // A reference into the shared table, read again after the later updates. It holds because an
    // update changes the table in place instead of clearing and rebuilding it.
    const UserInfoTable& profile = data.userInfoTable.value();
    EXPECT_EQ(std::tie(profile.qnaFirstName, profile.qnaLastName, profile.qnaUserEmail),
              std::tie("Anna", "Li", "new@mail.test"));
    EXPECT_EQ(std::tie(profile.qnaUsername, profile.dateOfBirth, profile.favoriteLeague),
              std::tie("ann", "03/07/1990", "NBA"));
    EXPECT_EQ(std::tie(*data.dateOfBirth, *data.favoriteLeague), std::tie("03/07/1990", "NBA"));
    EXPECT_EQ(app.navigation.currentScene(), screens::main);

    // The profile form sends the birth date and the league as a pair; one of them alone is not sent, nor stored.
    account.updateAccount({.firstName = "Anna", .lastName = "Li", .email = "new@mail.test", .favoriteLeague = "MLB"});
    account.updateAccount({.firstName = "Anna",
                           .lastName = "Li",
                           .email = "new@mail.test",
                           .dateOfBirth = "1991-04-08",
                           .favoriteLeague = "NHL"});
    wait(1s);
    EXPECT_EQ(std::tie(profile.dateOfBirth, profile.favoriteLeague), std::tie("04/08/1991", "NHL"));
    EXPECT_EQ(std::tie(*data.dateOfBirth, *data.favoriteLeague), std::tie("04/08/1991", "NHL"));
}

TEST_F(AccountTest, AShippingClaimStoresItsAddressAndNothingElseOfTheProfile) {
    struct Case {
        const char* record;
        bool accountHolder;
    };
    // The first user has no profile and must not gain one through a claim; the second has one,
    // which takes the address and keeps its other fields.
    const Case cases[] = {
        {R"({"urlId": "bo-00001", "userName": "Rookie0101", "firstName": "Bo"})", false},
        {R"({"urlId": "ann-0000d", "userName": "ann", "qnaAccount": true, "firstName": "Ann", "qnaFirstName": "Ann",
             "qnaEmail": "ann@mail.test", "dateOfBirth": "1990-03-07", "favoriteLeague": "NBA"})",
         true},
    };
    showBlankScene(screens::prizeWheelClaimPrize);
    http.answer("/qna/updateAccount", R"({"success": true})");
    for (const auto& [record, accountHolder] : cases) {
        receive(record);
        // A full copy, since the claim works on the same shared state. The claim's name and e-mail
        // differ from those in both records, so a field that was wrongly overwritten shows up in
        // the comparison.
        const ApplicationData before = data;
        int stored = 0;
        account.updateShippingAddress({.firstName = "Cy",
                                       .lastName = "Parcel",
                                       .email = "cy@mail.test",
                                       .address = PostalAddress{.address = "1 Elm St", .city = "Newark"}},
                                      {app, [&] { ++stored; }});
        wait(1s);

        EXPECT_EQ(stored, 1);
        EXPECT_EQ(data.qnaAccount, accountHolder);
        EXPECT_EQ(std::tie(data.firstName, data.lastName, data.qnaEmail, data.userName),
                  std::tie(before.firstName, before.lastName, before.qnaEmail, before.userName));
        EXPECT_EQ(std::tie(data.dateOfBirth, data.favoriteLeague), std::tie(before.dateOfBirth, before.favoriteLeague));
        EXPECT_EQ(data.userInfoTable.has_value(), accountHolder);
        if (data.userInfoTable) {
            const UserInfoTable& profile = *data.userInfoTable;
            EXPECT_EQ(std::tie(profile.qnaFirstName, profile.qnaUserEmail, profile.dateOfBirth, profile.favoriteLeague),
                      std::tie("Ann", "ann@mail.test", "03/07/1990", "NBA"));
            EXPECT_EQ(std::tie(profile.qnaAddress, profile.qnaCity), std::tie("1 Elm St", "Newark"));
        }
    }
}

TEST_F(AccountTest, AChangeUnderAnErrorStatusIsNotStored) {
    addBlankScreens({screens::main});
    showBlankScene(screens::more);
    receive(annsRecord);
    // The body claims success, but the status decides: the e-mail stays, an alert is shown and the
    // user remains on the form's screen.
    http.answer("/qna/updateAccount", {.status = 503, .response = R"({"success": true})"});

    account.updateAccount({.firstName = "Anna", .lastName = "Li", .email = "new@mail.test"});
    wait(1s);

    ASSERT_EQ(dialogs.alerts.size(), 1U);
    EXPECT_EQ(dialogs.alerts.front().message, "Sorry, unable to complete your request. Please try again.");
    EXPECT_EQ(data.qnaEmail, "ann@mail.test");
    EXPECT_EQ(app.navigation.currentScene(), screens::more);
}

TEST_F(AccountTest, AFailedProfileFormStoresNothingAndSaysWhy) {
    // Each reply is paired with the alerts it must raise. Being offline raises none here, an error
    // status outweighs the success in its body, and an error code is turned into a sentence for
    // the user.
    const std::pair<Reply, Lines> cases[] = {
        {offline(), {}},
        {{.status = 500, .response = R"({"success": true})"}, {"Please Try Again Later"}},
        {ok(R"({"errors": ["DUPLICATE_USER_NAME"]})"), {"This username is unavailable. Please try again."}}};
    for (const auto& [reply, expected] : cases) {
        // Set as if the form were already waiting, so each failure has to clear it again.
        dialogs.busy = true;
        http.answer("/qna/createAccount", reply);
        // The callback is for success only; running it fails the test at once.
        account.createAccountPrizeWheel(newProfile, {app, [] { FAIL(); }});
        wait();

        Lines messages;
        // Taking the alerts out empties the list for the next reply, so no message is counted
        // twice.
        for (const Alert& alert : std::exchange(dialogs.alerts, {}))
            messages.push_back(alert.message);
        EXPECT_EQ(messages, expected);
        EXPECT_FALSE(dialogs.busy || data.qnaAccount);
    }
}

} // namespace
} // namespace pikora::test
