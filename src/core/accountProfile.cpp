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

/// Stores what both requests send, and answers the snapshot of the names.
UserInfoTable storeCommonFields(ApplicationData& data, const auto& request) {
    data.firstName = request.firstName;
    data.lastName = request.lastName;
    data.qnaEmail = request.email;
    data.qnaAccount = true;
    if (request.dateOfBirth)
        data.dateOfBirth = displayedBirthDate(*request.dateOfBirth);
    if (request.favoriteLeague)
        data.favoriteLeague = request.favoriteLeague;
    return {.qnaFirstName = request.firstName,
            .qnaLastName = request.lastName,
            .qnaUsername = data.userName.value_or(""),
            .qnaUserEmail = request.email};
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
    UserInfoTable& profile = data.userInfoTable.emplace(storeCommonFields(data, request));
    profile.dateOfBirth = data.dateOfBirth.value_or("");
    profile.favoriteLeague = request.favoriteLeague.value_or("");

    if (app_.navigation.currentScene() != screens::prizeWheelOnboarding)
        app_.screenCalls.updateUserData();
    app_.engagement.editProfileBraze();
}

void Account::storeChangedProfile(const UpdateAccountRequest& request) const {
    ApplicationData& data = app_.data;
    UserInfoTable& profile = data.userInfoTable.emplace(storeCommonFields(data, request));
    if (request.sendsBirthDateAndLeague()) {
        profile.dateOfBirth = data.dateOfBirth.value_or("");
        profile.favoriteLeague = request.favoriteLeague.value_or("");
    } else if (const auto& postal = request.address) {
        profile.qnaAddress = postal->address;
        profile.qnaAddress2 = postal->address2;
        profile.qnaCity = postal->city;
        profile.qnaState = postal->state;
        profile.qnaZipCode = postal->zipCode;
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
