/*
 * Passes requests on to one of two HTTP routes, chosen once in the constructor. Plain requests,
 * downloads and uploads each complete their request and then meet in send, which adjusts the
 * method for the native route only. The listener travels along with the request, so the reply does
 * not come back through this class.
 */
#include "libs/qrxnetwork.h"

#include "base/lists.h"
#include "base/log.h"

#include <array>

namespace pikora {
namespace {

constexpr std::array<std::string_view, 6> standardMethods = {"GET", "PUT", "POST", "HEAD", "DELETE", "PATCH"};

} // namespace

// The choice of route_ reads native_, so native_ must stay declared before it in the class:
// members are initialised in that order. An iOS simulator takes the HTTP route.
QrxNetwork::QrxNetwork(const platform::Platform& platform, const Log& log)
    : log_(log), files_(platform.files), native_(platform.device.isIos() && !platform.device.isSimulator),
      route_(native_ ? platform.nativeNetworking : platform.http) {}

void QrxNetwork::request(Request request, ReplyListener listener) {
    send("qrxnetwork.request", std::move(request), std::move(listener));
}

void QrxNetwork::download(Request request, ReplyListener listener, File file) {
    if (file.folder == Folder::Resource) {
        log_("WARNING: qrxnetwork.download cannot write to the resource folder and uses the documents folder");
        file.folder = Folder::Documents;
    }
    request.saveTo = std::move(file);
    send("qrxnetwork.download", std::move(request), std::move(listener));
}

bool QrxNetwork::upload(Request request, ReplyListener listener, const File& file, const std::string& contentType) {
    auto content = files_.read(file);
    if (!content)
        return false;
    request.body = std::move(*content);
    if (request.method.empty() || request.method == "GET")
        request.method = "POST";
    if (!contentType.empty()) {
        // Header names are compared without regard to case, so a "content-type" from the caller is
        // replaced and not sent twice. An empty contentType leaves the caller's headers as they
        // are.
        std::erase_if(request.headers, [](const auto& header) { return lowerCase(header.first) == "content-type"; });
        request.headers.emplace_back("Content-Type", contentType);
    }
    send("qrxnetwork.upload", std::move(request), std::move(listener));
    return true;
}

void QrxNetwork::setStatusListener() const {
    log_("WARNING: qrxnetwork.setStatusListener is not supported on this platform");
}

void QrxNetwork::send(std::string_view operation, Request request, ReplyListener listener) {
    if (native_)
        request.method = nativeMethod(operation, request.method);
    route_.send(std::move(request), std::move(listener));
}

std::string QrxNetwork::nativeMethod(std::string_view operation, std::string_view method) {
    std::string name = method.empty() ? "GET" : upperCase(method);
    // The insertion is reached only for a nonstandard name and succeeds only the first time, so
    // "PURGE" is warned of once per object, whichever operation sends it.
    if (!holds(standardMethods, name) && warnedMethods_.insert(name).second)
        log_("WARNING: nonstandard ", operation, " method \"", name, "\" may require custom HTTP headers");
    return name;
}

} // namespace pikora
