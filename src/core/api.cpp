#include "core/api.h"

#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"

namespace pikora {

Api::Api(App& app, const platform::Platform& platform)
    : app_(app), qrxnetwork_(platform, app.log), http_(platform.http) {}

Headers Api::headers(HeaderSet set) const {
    Headers headers;
    if (set == HeaderSet::Standard || set == HeaderSet::StandardWithToken)
        headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}, {"Accept", "*/*"}};
    if ((set == HeaderSet::StandardWithToken || set == HeaderSet::TokenOnly) && app_.data.userToken)
        headers.emplace_back("Authorization", "Bearer " + *app_.data.userToken);
    return headers;
}

std::string Api::url(std::string_view path) const {
    return concat(app_.data.activeServer, path);
}

void Api::get(std::string_view path, HeaderSet set, ReplyListener listener) {
    send({.url = url(path), .headers = headers(set)}, std::move(listener));
}

void Api::post(std::string_view path, HeaderSet set, const Json& body, ReplyListener listener) {
    send({.url = url(path), .method = "POST", .headers = headers(set), .body = body.isNull() ? "" : body.dump()},
         std::move(listener));
}

void Api::send(Request request, ReplyListener listener) {
    qrxnetwork_.request(std::move(request), std::move(listener));
}

void Api::sendDirect(Request request, ReplyListener listener) {
    http_.send(std::move(request), std::move(listener));
}

void Api::download(std::string url, File saveTo, ReplyListener listener, Headers headers) {
    sendDirect({.url = std::move(url), .headers = std::move(headers), .saveTo = std::move(saveTo)},
               std::move(listener));
}

} // namespace pikora
