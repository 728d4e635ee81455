/*
 * Runs the demo world behind an HTTP listener and hands each request to the first route that fits.
 * Service owns the world, the routes and the listener; answer locks them, advances the world,
 * finds the route and the token's user, and lets run check access and call the handler. The two
 * functions at the end only read data tables and need no server.
 */
#include "demo/demoServer.h"

#include "demo/routes.h"

#include <mutex>

namespace pikora::demo {
namespace {

Routes allRoutes() {
    Routes routes;
    // The order counts: when two routes fit a request, the one from the earlier topic answers.
    for (const Routes& topic : {accountRoutes(), playRoutes(), socialRoutes(), outsideRoutes()}) {
        routes.insert(routes.end(), topic.begin(), topic.end());
    }
    return routes;
}

/// What is left of the path after the route's own, or nothing when the route is for another request.
std::optional<std::string> match(const Route& route, const Request& request) {
    const bool open = route.path.ends_with('*');
    const auto fixed = route.path.substr(0, route.path.size() - (open ? 1 : 0));
    if (route.method != request.method || !(open ? request.path.starts_with(fixed) : request.path == fixed)) {
        return std::nullopt;
    }
    return request.path.substr(fixed.size());
}

std::string_view bearerToken(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "";
}

Reply run(const Route& route, Call call) {
    if (route.access == Access::SignedIn && !call.user) {
        return jsonReply({{"errors", {"INVALID_TOKEN"}}}, status::unauthorized);
    }
    // Lets handlers read the body without checking its shape. Changes made before the throw are
    // not undone, so a handler should read first and alter afterwards.
    try {
        return route.handler(call);
    } catch (const Json::exception&) {
        return jsonReply({{"errors", {"MALFORMED_REQUEST"}}}, status::badRequest);
    }
}

} // namespace

struct DemoServer::Service {
    explicit Service(Options options) : world(std::move(options)) {}

    Reply answer(const Request& request) {
        // Held until the handler returns, so requests run one at a time and handlers need no locks
        // of their own.
        const std::scoped_lock lock(mutex);
        world.advance();
        for (const Route& route : routes) {
            if (const auto rest = match(route, request)) {
                return run(route,
                           {world, request, *rest, world.user(&User::token, bearerToken(request.authorization))});
            }
        }
        return {.status = status::notFound};
    }

    std::mutex mutex;
    World world;
    const Routes routes = allRoutes();
    // Last, so that it starts when the rest is ready and stops before any of it goes.
    HttpListener listener{[this](const Request& request) { return answer(request); }};
};

DemoServer::DemoServer(Options options) : service_(std::make_unique<Service>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Service to delete it, and the header only
// declares it.
DemoServer::~DemoServer() = default;

const std::string& DemoServer::url() const {
    return service_->listener.url();
}

std::string addressBookJson() {
    return std::string(dataFile("addressBook.json"));
}

Position positionIn(std::string_view state) {
    const Json states = dataTable("states.json");
    // The fallback is looked up even when the state is known, so the table must have "TX".
    const Json place = states.value(std::string(state), states.at("TX"));
    return {.latitude = place.at(0), .longitude = place.at(1)};
}

} // namespace pikora::demo
