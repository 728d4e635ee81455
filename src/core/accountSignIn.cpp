#include "core/accountSignIn.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"
#include "platform/keychain.h"
#include "platform/preferences.h"

namespace pikora {
namespace {

constexpr const char* usernameKey = "username";
constexpr const char* autoLoginKey = "autoLogin";
constexpr const char* passwordKey = "password";

} // namespace

void storeBrandCredentials(const App& app, const BrandCredentials& credentials) {
    if (!app.preferences.set({{usernameKey, credentials.username}, {autoLoginKey, credentials.autoLogin}}))
        app.log("The brand account's user name could not be stored");
    if (!app.keychain.set(passwordKey, credentials.password))
        app.log("The brand account's password could not be stored");
}

std::optional<BrandCredentials> storedBrandCredentials(const App& app) {
    const auto username = app.preferences.get(usernameKey).text();
    if (!username)
        return std::nullopt;
    const auto password = app.keychain.get(passwordKey);
    if (!password)
        return std::nullopt;
    return BrandCredentials{*username, *password, app.preferences.get(autoLoginKey).isTrue()};
}

void AccountSignIn::getAuthInfo() {
    if (std::exchange(asked_, true))
        return;
    const auto credentials = storedBrandCredentials(app_);
    if (!credentials)
        return;
    const Json body = Json::object({{"username", credentials->username}, {"password", credentials->password}});
    app_.api.send({.url = app_.settings.accountServer + "/kel/signin",
                   .method = "POST",
                   .headers = app_.api.headers(HeaderSet::Standard),
                   .body = body.dump()},
                  {lifetime_, [this](const Reply& reply) { onReply(reply); }});
}

void AccountSignIn::onReply(const Reply& reply) {
    asked_ = !reply.isError;
    if (!reply.isOk())
        return;
    const Json record = reply.json();
    ApplicationData& data = app_.data;
    data.kel_u = record["kel_u"].id().value_or("");
    data.kel_token = record["kel_token"].text().value_or("");
    data.kel_signature = record["kel_signature"].text().value_or("");
    data.loggedIn = record["loggedIn"].isTrue();
}

} // namespace pikora
