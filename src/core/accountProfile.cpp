// The requests of Account that create, change and link the user's profile.
#include "core/account.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/engagement.h"
#include "core/navigation.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "core/wheel.h"
#include "engine/stage.h"
#include "platform/dialogs.h"

namespace pikora {
namespace {

constexpr const char* createPath = "/qna/createAccount";
constexpr const char* updatePath = "/qna/updateAccount";

/// Stores the names and the e-mail of a profile that the server has taken; an accepted profile makes an account holder.
void storeNamesAndEmail(ApplicationData& data, const auto& request) {
    data.firstName = request.firstName;
    data.lastName = request.lastName;
    data.qnaEmail = request.email;
    data.qnaAccount = true;
    if (request.dateOfBirth)
        data.dateOfBirth = displayedBirthDate(*request.dateOfBirth);
    if (request.favoriteLeague)
        data.favoriteLeague = request.favoriteLeague;
}

/// The snapshot that prefills the forms follows the profile: only what the request sent changes in it, so that a
/// change of names keeps the birth date, the league and the user name that the forms show.
void refreshSnapshot(ApplicationData& data, const auto& request) {
    UserInfoTable& profile =
        data.userInfoTable
            ? *data.userInfoTable
            : data.userInfoTable.emplace(UserInfoTable{.qnaUsername = data.userName.value_or(""),
                                                       .dateOfBirth = data.dateOfBirth.value_or(""),
                                                       .favoriteLeague = data.favoriteLeague.value_or("")});
    profile.qnaFirstName = request.firstName;
    profile.qnaLastName = request.lastName;
    profile.qnaUserEmail = request.email;
    if (request.dateOfBirth)
        profile.dateOfBirth = data.dateOfBirth.value_or("");
    if (request.favoriteLeague)
        profile.favoriteLeague = *request.favoriteLeague;
}

/// `form` is the scene that, like the lobby itself, gives way to the lobby.
void moveOn(App& app, ScreenName form) {
    const ScreenName scene = app.navigation.currentScene();
    if (scene == screens::main || scene == form)
        app.navigation.gotoScene(screens::main, {Effect::SlideDown, 400ms});
    else if (scene == screens::prizeWheelOnboarding || scene == screens::prizeWheelUserDetailsOnboarding)
        app.wheel.markOnboardedAsSeen();
}

} // namespace

void Account::createAccount(const CreateAccountRequest& request) {
    sendProfile(ProfileRequest::CreateAccount, encode(request), [this, request] {
        storeNewProfile(request);
        moveOn(app_, screens::createAccount);
    });
}

void Account::createAccountPrizeWheel(const CreateAccountRequest& request, Callback<> onCreated) {
    sendProfile(ProfileRequest::CreateFromProfileForm, encode(request),
                [this, request, onCreated = std::move(onCreated)] {
                    storeNewProfile(request);
                    onCreated();
                });
}

void Account::updateAccount(const UpdateAccountRequest& request) {
    sendProfile(ProfileRequest::UpdateAccount, encode(request), [this, request] {
        storeChangedProfile(request);
        moveOn(app_, screens::more);
    });
}

void Account::updateShippingAddress(const UpdateAccountRequest& request, Callback<> onStored) {
    const auto onReply = [this, request, onStored = std::move(onStored)](const Reply& reply) {
        app_.dialogs.setActivityIndicator(false);
        const SuccessReply outcome = decodeSuccessReply(reply.json());
        if (!reply.succeeded() || !outcome.success) {
            return app_.dialogs.showAlert(
                {.title = "Error", .message = profileErrorMessage(outcome, ProfileRequest::UpdateAccount)});
        }
        storeChangedProfile(request);
        onStored();
    };
    app_.stage.clearFocus();
    app_.dialogs.setActivityIndicator(true);
    app_.api.post(updatePath, HeaderSet::StandardWithToken, encode(request), {app_.api.signIn(), onReply});
}

void Account::sendProfile(ProfileRequest kind, const Json& body, std::function<void()> onAccepted) {
    const auto onReply = [this, kind, onAccepted = std::move(onAccepted)](const Reply& reply) {
        app_.dialogs.setActivityIndicator(false);
        if (reply.isError)
            return;
        const SuccessReply outcome = decodeSuccessReply(reply.json());
        if (kind == ProfileRequest::CreateFromProfileForm && !reply.isOk())
            app_.dialogs.showAlert({.title = "Network Error", .message = "Please Try Again Later"});
        // A body that claims success under an error status is a server in trouble, not a stored profile.
        else if (reply.succeeded() && outcome.success)
            onAccepted();
        else
            app_.dialogs.showAlert({.title = "Error", .message = profileErrorMessage(outcome, kind)});
    };
    app_.api.post(kind == ProfileRequest::UpdateAccount ? updatePath : createPath, HeaderSet::StandardWithToken, body,
                  {app_.api.signIn(), onReply});
    app_.stage.clearFocus();
}

void Account::storeNewProfile(const CreateAccountRequest& request) const {
    ApplicationData& data = app_.data;
    data.userName = request.newUserName;
    storeNamesAndEmail(data, request);
    // A new account starts its snapshot afresh, with the name that it was created under.
    data.userInfoTable.reset();
    refreshSnapshot(data, request);

    if (app_.navigation.currentScene() != screens::prizeWheelOnboarding)
        app_.screenCalls.updateUserData();
    app_.engagement.editProfileBraze();
}

void Account::storeChangedProfile(const UpdateAccountRequest& request) const {
    ApplicationData& data = app_.data;
    if (request.sendsBirthDateAndLeague() || !request.address) {
        // The body carries the birth date and the league only as a pair.
        UpdateAccountRequest sent = request;
        if (!sent.sendsBirthDateAndLeague())
            sent.dateOfBirth = sent.favoriteLeague = std::nullopt;
        storeNamesAndEmail(data, sent);
        refreshSnapshot(data, sent);
    } else if (data.userInfoTable) {
        // The names and the e-mail of a shipping form are the parcel's, not the account's: a prize sent to a
        // friend must not rename the player, and a player without an account does not get one by claiming.
        const PostalAddress& postal = *request.address;
        UserInfoTable& profile = *data.userInfoTable;
        profile.qnaAddress = postal.address;
        profile.qnaAddress2 = postal.address2;
        profile.qnaCity = postal.city;
        profile.qnaState = postal.state;
        profile.qnaZipCode = postal.zipCode;
    }

    const ScreenName scene = app_.navigation.currentScene();
    if (scene != screens::prizeWheelOnboarding && scene != screens::prizeWheelClaimPrize)
        app_.screenCalls.updateUserData();
}

void Account::linkLumioAccount(const LinkAccountRequest& request) {
    const auto onReply = [this, userName = request.username](const Reply& reply) {
        if (!decodeSuccessReply(reply.json()).success)
            return;
        app_.data.userName = userName;
        app_.data.linkedLumioAccount = true;
        app_.screenCalls.updateUserData();
    };
    app_.api.post("/qna/linkLumioAccount", HeaderSet::StandardWithToken, encode(request), {app_.api.signIn(), onReply});
    app_.stage.clearFocus();
}

} // namespace pikora
