// The brand account's sign-in service, and the credentials that the login screen leaves for it.
#pragma once

#include "base/lifetime.h"

#include <optional>
#include <string>

namespace pikora {

class App;
struct Reply;

struct BrandCredentials {
    std::string username;
    std::string password;
    bool autoLogin = false;
};

/// The password goes to the keychain and nowhere else.
void storeBrandCredentials(const App& app, const BrandCredentials& credentials);
/// Nothing unless both the name and the password are stored.
std::optional<BrandCredentials> storedBrandCredentials(const App& app);

/// One attempt to sign in with the stored credentials. An answer that comes after its end is dropped.
class AccountSignIn {
public:
    explicit AccountSignIn(App& app) : app_(app) {}

    /// Once the service has accepted the user, `kel_u`, `kel_token`, `kel_signature` and `loggedIn` are set. It may be
    /// polled: only a network error makes it ask again, so a mistyped password counts once against the account.
    void getAuthInfo();

private:
    void onReply(const Reply& reply);

    App& app_;
    bool asked_ = false;
    Lifetime lifetime_;
};

} // namespace pikora
