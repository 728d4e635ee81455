// The one table of app state. Replies write it, screens read it when they are built and leave their hand-offs in
// it. It is never stored: every run starts from these defaults.
#pragma once

#include "core/screens.h"
#include "model/calendar.h"
#include "model/deepLinkAnswers.h"
#include "model/entry.h"
#include "model/leaderboard.h"
#include "model/lineupSubmission.h"
#include "model/punditFeed.h"
#include "model/user.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pikora {

struct ApplicationData {
    // Sign-in state, readiness and navigation.
    /// The game server's base, without a trailing "/".
    std::string activeServer;
    /// Whether activeServer was chosen as the staging server; the two bases may be the same text.
    bool onStaging = false;
    std::optional<std::string> userToken;
    /// The user signed out or deleted the account during this run.
    bool loggedOut = false;
    /// The lobby has been built since sign-in.
    bool mainInit = false;
    /// Where the pick, results and post-entry screens return to: the lobby or My Entries.
    ScreenName previousScreen = screens::main;
    /// The least version that the server accepts: empty while it is asked for, absent after a failure.
    std::optional<std::string> versionNumber = "";
    bool userInfoRetrieved = false;
    /// A user record has come in since sign-in or the loading screen. Unlike userInfoRetrieved, which a failed request
    /// sets too so that the loading screen can go on, it tells that the profile fields are the server's.
    bool userRecordRead = false;
    bool playerImageDownloaded = false;
    bool lobbyDataRetrieved = false;
    bool contestInfoRetrieved = false;
    bool userContestsRetrieved = false;
    /// The analytics label of the onboarding screens, once one has been shown.
    std::optional<int> onboardSessionID;
    std::string userPhoneNumber;
    bool newUser = false;
    bool needsContestTutorial = false;
    bool showTutorial = false;
    std::optional<bool> notificationsOn;

    // Identity and profile.
    /// The user's public id.
    std::optional<std::string> userUrlId;
    std::optional<std::string> userName;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> favoriteLeague;
    /// As "MM/DD/YYYY".
    std::optional<std::string> dateOfBirth;
    /// The app-account profile is complete.
    bool qnaAccount = false;
    std::optional<std::string> qnaEmail;
    std::string userEmail;
    /// Prefills the profile forms; absent until the user has an app account.
    std::optional<UserInfoTable> userInfoTable;
    std::optional<bool> isPrivate;
    /// The avatars' base on the content host; a user id after it names a picture.
    std::string imageServer;
    /// The number in the name of the user's own avatar file.
    int userImageIndex = 0;
    /// The number of the default avatar, from 0 to 7.
    std::optional<int> userID;
    /// The natural-scroll setting.
    bool defaultScroller = false;
    bool profileShow = false;
    /// The credentials of the brand account, from its login.
    std::string kel_u;
    std::string kel_token;
    std::string kel_signature;
    bool loggedIn = false;
    /// Where the brand login's "Need Help" leads; while it is empty, to the support page.
    std::string customerServiceURL;
    struct {
        /// The address that the activation e-mail went to.
        std::optional<std::string> userEmail;
    } brandSignUp;

    // Wallet and standing.
    /// Dollars with thousands commas, for display.
    std::string userBalance = "0";
    /// In dollars.
    double rawUserBalance = 0;
    Cents freeBetBalance = 0;
    /// Winnings that the user has not acknowledged yet.
    Cents lastWinnings = 0;
    bool userWin = false;
    bool ssnRequired = false;
    bool linkedLumioAccount = false;
    bool lumioRealMoney = false;
    bool lumioRealMoneyOk = false;
    /// The user's own standing.
    std::optional<LeaderBoardInfo> leaderBoardInfo;
    std::optional<LeaderboardData> leaderboardData;
    FriendsInfo friendsInfo;
    bool viewPrivateContests = false;
    bool hideLobbyVideos = false;
    /// The least time between two fetches of the user's entries, in seconds.
    int refreshRate = 30;

    // Contest hand-offs and server records.
    /// The contests in display order; absent until the first reply.
    std::optional<ContestList> contestJSON;
    /// By contest id.
    TextMap<ContestOdds> contestOdds;
    /// The brand account's finished contests, as the server sent them.
    Json historicalContestJSON;
    /// The contest on screen or being entered.
    std::shared_ptr<Contest> currentContest;
    /// The user's entries as last fetched, and the same newest first.
    std::vector<UserEntry> userEntryJSON;
    std::vector<UserEntry> myHistoricalGames;
    /// The slip of the entry being edited; absent for a new entry.
    std::optional<std::string> betSlipID;
    /// The picks of that entry.
    std::optional<StoredAnswers> storedAnswers;
    /// What the last SUBMIT sent, or would have sent from a valid location.
    LineupSubmission contestEntryData;
    /// The picks that a contest link presets.
    DeepLinkAnswers deepLink;
    /// The odds that came back with the last entry.
    std::optional<ParlayOdds> contestOddsParlay;
    /// A screen that needs a fresh one clears it before asking.
    std::optional<LiveContest> liveContestData;
    /// By contest id.
    TextMap<PunditFeed> punditInfo;

    // The lobby's own state.
    /// Only its presence matters.
    std::optional<Json> lobbyInfo;
    double jackpotAmount = 0;
    bool shouldTrans = false;
    bool showAllGames = true;

    // Feeds, odds and offers.
    /// Absent until the first good reply.
    std::optional<ScoreCenterData> scoreCenterData;
    std::string scoreCenterleagueSelected = "NFL";
    /// The games or outright markets whose odds the post-entry screen shows.
    std::vector<std::string> oddsEvents;
    OddsBook odds;
    std::vector<Campaign> campaigns;
    /// The sportsbook's offer for the user's state, once it has been asked for.
    std::optional<XSellInfo> xsellImagesObject;
    std::optional<std::string> xSellTitleString;
    std::optional<std::string> lobbyOfferURL;
    bool lobbyOfferOff = false;

    // Rewards.
    bool userProfileCompleted = false;
    std::optional<bool> prizeWheelSeen;
    bool prizeWheelComesFromLobby = false;
    int spinTokens = 0;
    /// When the next spin expires.
    std::optional<CalendarDate> expiryDate;
    bool canSpin = false;
    int streak = 0;
    /// A link asked for the wheel's spin view.
    bool goToSpin = false;
    std::optional<PrizeWheelCampaign> pwCampaign;

    // Location.
    /// The state by IP address: "NA" while it is asked for, "TX" after a failure.
    std::string maxMindState = "NA";
    /// Likewise "NONE" and "US".
    std::string maxMindCountry = "NONE";
    /// The place by the device's position; empty until it is known.
    std::string geocodioState;
    std::string geocodioCountry;
    /// The device's position, with four decimals. `long` being a keyword, the longitude is `lon`.
    std::optional<std::string> lat;
    std::optional<std::string> lon;
    bool locationAccepted = false;
    bool reverseGeocoded = false;
};

} // namespace pikora
