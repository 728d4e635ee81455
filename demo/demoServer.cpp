#include "demo/demoServer.h"

#include "demo/data.h"
#include "demo/http.h"

namespace pikora::demo {

struct DemoServer::Service {
    explicit Service(const Options& options)
        : listener([state = options.state](const Request& request) {
              return request.path == "/state" ? Reply{.body = state} : Reply{.status = 404};
          }) {}

    HttpListener listener;
};

DemoServer::DemoServer(Options options) : service_(std::make_unique<Service>(std::move(options))) {}

DemoServer::~DemoServer() = default;

const std::string& DemoServer::url() const {
    return service_->listener.url();
}

std::string addressBookJson() {
    return std::string(dataFile("addressBook.json"));
}

Position positionIn(std::string_view state) {
    const Json states = dataTable("states.json");
    const Json place = states.value(std::string(state), states.at("TX"));
    return {.latitude = place.at(0), .longitude = place.at(1)};
}

} // namespace pikora::demo
