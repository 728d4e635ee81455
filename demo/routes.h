// The demo server's endpoints, one table for each topic.
//
// A handler reads its request's body with the throwing accessors of Json: a body of the wrong shape is answered with
// status 400, so a handler reads what it needs before it changes anything.
#pragma once

#include "demo/http.h"
#include "demo/world.h"

namespace pikora::demo {

struct Call {
    World& world;
    const Request& request;
    /// What follows the route's path, for a path that ends in '*'.
    std::string rest;
    /// The bearer of the token. Never null on a route that asks for one.
    User* user = nullptr;

    Json body() const { return Json::parse(request.body); }
};

enum class Access {
    Anyone,
    SignedIn,
};

struct Route {
    std::string_view method;
    std::string_view path;
    Access access;
    Reply (*handler)(Call&);
};

using Routes = std::vector<Route>;

/// Sign-in, the profile, money and the prize wheel.
Routes accountRoutes();
/// Contests, entries and their results.
Routes playRoutes();
/// Friends, leaderboards and experts.
Routes socialRoutes();
/// The content host, score feed, geocoder, website and brand-account service.
Routes outsideRoutes();

namespace status {
constexpr int notModified = 304;
constexpr int badRequest = 400;
constexpr int unauthorized = 401;
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr int notAcceptable = 406;
} // namespace status

inline Reply jsonReply(const Json& json, int status = 200) {
    // With a charset the HTTP library leaves the body uncompressed, which is much quicker over loopback.
    return {.status = status,
            .contentType = "application/json; charset=utf-8",
            .body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

/// The ten digits of a US number however it is written, or an empty text.
std::string phoneDigits(std::string_view number);

/// Picks in the form in which they are submitted, each marked right or wrong at the moment `now`.
Json answersJson(const Contest& contest, const Picks& picks, Minute now);

} // namespace pikora::demo
