#include "core/account.h"

#include "core/analytics.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/engagement.h"
#include "core/friends.h"
#include "core/images.h"
#include "core/navigation.h"
#include "core/screens.h"
#include "core/userRecord.h"
#include "core/wheel.h"
#include "model/format.h"
#include "platform/dialogs.h"
#include "platform/keychain.h"
#include "platform/preferences.h"

namespace pikora {
namespace {

constexpr const char* imageIndexKey = "userImageIndex";
constexpr const char* scrollKey = "userScroll";

/// The server's answer to a token that it no longer knows.
constexpr int signInRejected = 406;

constexpr Duration userIdWait = 100ms;
constexpr Duration lobbyRetryDelay = 3s;

void askToSignInAgain(App& app) {
    app.files.clear(Folder::Documents);
    const auto leave = [&app](int) { app.navigation.gotoScene(screens::primary, {Effect::SlideLeft}); };
    app.dialogs.showAlert({.title = "Server Error",
                           .message = "Looks like something went wrong - please login again.",
                           .onChoice = {app, leave}});
}

} // namespace

bool Account::restoreSignIn() {
    ApplicationData& data = app_.data;
    data.userToken = app_.keychain.get(tokenKey);
    if (!data.userToken)
        return false;
    data.userImageIndex = app_.preferences.get(imageIndexKey).smallInteger().value_or(0);
    data.defaultScroller = app_.preferences.get(scrollKey).isTrue();
    return true;
}

void Account::signIn(std::string token) {
    // A sign-in that the server rejected is still in place here.
    if (app_.data.userToken)
        forgetUser();
    app_.api.endSignIn();
    app_.data.userToken = std::move(token);
    app_.data.userImageIndex = 0;
    storeSignIn();
}

void Account::storeSignIn() const {
    const ApplicationData& data = app_.data;
    if (data.userToken && !app_.keychain.set(tokenKey, *data.userToken))
        app_.log("The sign-in could not be stored and will end with this run.");
    if (!app_.preferences.set({{imageIndexKey, data.userImageIndex}, {scrollKey, data.defaultScroller}}))
        app_.log("The user's preferences could not be stored.");
}

void Account::signOut() {
    app_.files.clear(Folder::Documents);
    clearUserInfo();
    app_.navigation.dropDelayedChanges();
    app_.navigation.gotoScene(screens::primary);
    // Only now is the scene that the user signed out from hidden.
    app_.navigation.removeHiddenScenes();
}

void Account::clearUserInfo() {
    app_.analytics.report("logout");
    forgetUser();
    app_.data.loggedOut = true;
    app_.keychain.remove(tokenKey);
    app_.navigation.removeScene(screens::main);
}

void Account::forgetUser() {
    app_.api.endSignIn();
    // The reply that would have turned it off has just been dropped.
    app_.dialogs.setActivityIndicator(false);

    ApplicationData& data = app_.data;
    clearUserRecord(data);
    app_.wheel.forgetUser();
    data.userToken.reset();
    data.userImageIndex = 0;
    data.userEntryJSON.clear();
    data.myHistoricalGames.clear();
    data.friendsInfo = {};
    data.betSlipID.reset();
    data.storedAnswers.reset();
    data.liveContestData.reset();
    data.mainInit = false;
    data.userInfoRetrieved = false;
    data.userRecordRead = false;
    data.playerImageDownloaded = false;
    data.userContestsRetrieved = false;

    // Scenes stay built, with the name, balance and entries that they were built from.
    app_.navigation.removeHiddenScenes();
}

void Account::retrieveUserInfo() {
    app_.api.get("/qna/userInfo", HeaderSet::StandardWithToken,
                 {app_.api.signIn(), [this](const Reply& reply) { onUserInfo(reply); }});
    app_.friends.retrieveUserFriends(false);
}

void Account::refreshBalance(Callback<> onRead) {
    const auto onReply = [this, onRead = std::move(onRead)](const Reply& reply) {
        // A token that the server no longer knows ends the sign-in here as it does at the start.
        if (!reply.isError && reply.status == signInRejected)
            return askToSignInAgain(app_);
        const std::optional<Cents> balance = reply.isOk() ? decodeUserInfo(reply.json()).balance : std::nullopt;
        if (!balance)
            return;
        app_.data.userBalance = amountText(*balance);
        app_.data.rawUserBalance = dollars(*balance);
        onRead();
    };
    app_.api.get("/qna/userInfo", HeaderSet::StandardWithToken, {app_.api.signIn(), onReply});
}

void Account::onUserInfo(const Reply& reply) {
    ApplicationData& data = app_.data;
    if (reply.isError) {
        // The loading screen goes on without the record.
        data.userInfoRetrieved = true;
        data.playerImageDownloaded = true;
        data.userID = 0;
        return;
    }
    if (reply.status == signInRejected)
        return askToSignInAgain(app_);
    const Json record = reply.json();
    if (record.isNull())
        return;

    const UserInfo user = decodeUserInfo(record);
    storeUserRecord(data, user);
    if (!user.avatarUploaded)
        data.playerImageDownloaded = true;
    if (user.urlId)
        identifyUser(*user.urlId);
    data.userInfoRetrieved = true;
    data.userRecordRead = reply.isOk();
    downloadPlayerImage();
}

void Account::identifyUser(const std::string& id) const {
    const ApplicationData& data = app_.data;
    callBridge(app_, [id, email = data.userEmail](auto& bridge) { bridge.setUserInfo(id, email); });
    app_.engagement.setCustomUserAttributeBraze();
    if (data.onboardSessionID)
        app_.analytics.reportAnalytics("system", "conversion", app_.analytics.onboardingLabel(),
                                       app_.loop.epochSeconds());
    else
        app_.analytics.report("signOn");
}

void Account::downloadPlayerImage() {
    const ApplicationData& data = app_.data;
    if (!data.userUrlId) {
        if (data.userToken)
            app_.loop.after(userIdWait, {app_.api.signIn(), [this] { downloadPlayerImage(); }});
        return;
    }

    // The file is written here and not by the transport, which would still write it after a sign-out.
    const auto onReply = [this, photo = app_.images.ownPhoto()](const Reply& reply) {
        if (reply.succeeded() && photo == app_.images.ownPhoto())
            app_.files.write(photo, reply.response);
        app_.data.playerImageDownloaded = true;
    };
    Headers headers = app_.api.headers(HeaderSet::StandardWithToken);
    headers.emplace_back("Cache-Control", "no-cache");
    app_.api.sendDirect({.url = data.imageServer + urlEncode(*data.userUrlId), .headers = std::move(headers)},
                        {app_.api.signIn(), onReply});
}

void Account::retrieveLobbyData() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.isError)
            return app_.loop.after(lobbyRetryDelay, {app_, [this] { retrieveLobbyData(); }});
        if (Json record = reply.json(); !record.isNull())
            app_.data.lobbyInfo = std::move(record);
        app_.data.lobbyDataRetrieved = true;
    };
    app_.api.get("/edge/qna/opklobby", HeaderSet::Standard, {app_, onReply});
}

void Account::retrieveVersionNumber() {
    const auto onReply = [this](const Reply& reply) {
        if (const Json record = reply.json(); reply.isError || !record.isNull())
            app_.data.versionNumber = decodeVersionInfo(record).version;
    };
    app_.api.get("/edge/qna/version", HeaderSet::Standard, {app_, onReply});
}

void Account::onboardingCompleted() const {
    callBridge(app_, [](auto& bridge) { bridge.notifyNativeMethod("onboardingCompleted", {}, {}); });
}

void Account::resetUserWinnings() {
    const auto onReply = [this](const Reply& reply) {
        if (!reply.isOk())
            return;
        app_.data.lastWinnings = 0;
        app_.data.userWin = false;
    };
    app_.api.get("/qna/resetWinnerNotification", HeaderSet::StandardWithToken, {app_.api.signIn(), onReply});
}

void Account::updatePrivateAccontStatus() const {
    app_.api.post("/qna/changeAccountStatus", HeaderSet::StandardWithToken,
                  Json::object({{"isPrivate", app_.data.isPrivate.value_or(false)}}));
}

void Account::submitUserFeedback(const std::string& text) const {
    app_.api.post("/qna/feedback", HeaderSet::StandardWithToken, Json::object({{"text", text}}));
}

} // namespace pikora
