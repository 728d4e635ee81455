#include "libs/qrxnetwork.h"

#include "base/lists.h"
#include "base/log.h"

#include <array>

namespace pikora {
namespace {

constexpr std::array<std::string_view, 6> standardMethods = {"GET", "PUT", "POST", "HEAD", "DELETE", "PATCH"};

} // namespace

QrxNetwork::QrxNetwork(const platform::Platform& platform, const Log& log)
    : log_(log), native_(platform.device.isIos() && !platform.device.isSimulator),
      route_(native_ ? platform.nativeNetworking : platform.http) {}

void QrxNetwork::request(Request request, ReplyListener listener) {
    if (native_)
        request.method = nativeMethod(request.method);
    route_.send(std::move(request), std::move(listener));
}

std::string QrxNetwork::nativeMethod(std::string_view method) {
    std::string name = method.empty() ? "GET" : upperCase(method);
    if (!holds(standardMethods, name) && warnedMethods_.insert(name).second)
        log_("WARNING: nonstandard qrxnetwork.request method \"", name, "\" may require custom HTTP headers");
    return name;
}

} // namespace pikora
