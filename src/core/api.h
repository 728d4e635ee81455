// How the app asks a server: the header sets, the active game server, and the two ways out of the phone.
//
// A reply reaches its listener once, whatever its status, and nothing is retried. A reply that holds or changes
// the user's data belongs to signIn(), so that it cannot land in the next user's state:
//
//     api.get("/qna/userInfo", HeaderSet::StandardWithToken, {api.signIn(), [this](const Reply& reply) { … }});
#pragma once

#include "libs/qrxnetwork.h"

namespace pikora {

class App;

/// While no token is known, the sets with a token go without "Authorization".
enum class HeaderSet { None, Standard, StandardWithToken, TokenOnly };

class Api {
public:
    Api(App& app, const platform::Platform& platform);

    Headers headers(HeaderSet set) const;
    /// The address of a path on the active game server. What a path holds from outside goes through urlEncode().
    std::string url(std::string_view path) const;

    void get(std::string_view path, HeaderSet set, ReplyListener listener);
    /// A null body is sent as no body.
    void post(std::string_view path, HeaderSet set, const Json& body, ReplyListener listener = {});
    /// Any request to any service, through qrxnetwork.
    void send(Request request, ReplyListener listener);

    /// Bulky transfers take the phone's own HTTP client on every platform.
    void sendDirect(Request request, ReplyListener listener);
    /// Only a 2xx reply replaces the file.
    void download(std::string url, File saveTo, ReplyListener listener, Headers headers = {});

    /// The owner of work done for the present user.
    Owner signIn() const { return signIn_; }
    /// Drops every reply and timer that belongs to signIn().
    void endSignIn() { signIn_.renew(); }

private:
    App& app_;
    QrxNetwork qrxnetwork_;
    platform::Http& http_;
    Lifetime signIn_;
};

} // namespace pikora
