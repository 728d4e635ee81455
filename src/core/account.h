// The signed-in user: the token, the user record, the profile, and signing out.
#pragma once

#include "base/lifetime.h"
#include "model/profile.h"

namespace pikora {

class App;
struct Reply;

class Account {
public:
    /// The name of the token in the keychain.
    static constexpr const char* tokenKey = "userToken";

    explicit Account(App& app) : app_(app) {}

    /// Takes up the sign-in of an earlier run, with its avatar index and scroll setting. False when there is none.
    bool restoreSignIn();
    /// Starts a new sign-in and stores it. Replies still under way for an earlier one are dropped.
    void signIn(std::string token);
    /// Stores the token, the avatar index and the scroll setting; the token goes to the keychain.
    void storeSignIn() const;
    /// Logout, and the end of an account deletion: wipes the user from the phone and opens the welcome carousel.
    void signOut();
    /// The part of signOut() that forgets the user. It deletes no file and opens no screen.
    void clearUserInfo();

    /// Fetches the user record and the friends, then the avatar.
    void retrieveUserInfo();
    void downloadPlayerImage();
    /// Reads the user record again for its balance alone, which wins and cash-outs change while the app runs.
    /// `onRead` follows a reading that brought a balance; after any other answer the balance stays as it was.
    void refreshBalance(Callback<> onRead);
    /// Asks again after a network error, because the loading screen cannot go on without it.
    void retrieveLobbyData();
    void retrieveVersionNumber();
    void onboardingCompleted() const;

    /// Tells the server that the user has seen the win notice.
    void resetUserWinnings();
    /// Sends the present `isPrivate`.
    void updatePrivateAccontStatus() const;
    void submitUserFeedback(const std::string& text) const;

    /// The three profile requests close the keyboard, turn the activity indicator off when they end, and show a refusal
    /// as an alert. After a success the first two move the user on from the screen that is current by then.
    void createAccount(const CreateAccountRequest& request);
    void updateAccount(const UpdateAccountRequest& request);
    /// For the two profile forms, which go on in their own way once the new profile is stored. The request
    /// outlives a form that is closed, so `onCreated` usually belongs to the app.
    void createAccountPrizeWheel(const CreateAccountRequest& request, Callback<> onCreated);
    /// The update that carries a prize's shipping address, behind the activity indicator. A prize hangs on it, so
    /// every failure gets its alert, a network error too.
    void updateShippingAddress(const UpdateAccountRequest& request, Callback<> onStored);

    /// Links the user's account at the operator. A refusal is silent.
    void linkLumioAccount(const LinkAccountRequest& request);

private:
    void forgetUser();
    void onUserInfo(const Reply& reply);
    void identifyUser(const std::string& id) const;

    void sendProfile(ProfileRequest kind, const Json& body, std::function<void()> onAccepted);
    void storeNewProfile(const CreateAccountRequest& request) const;
    void storeChangedProfile(const UpdateAccountRequest& request) const;

    App& app_;
};

} // namespace pikora
