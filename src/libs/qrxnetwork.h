// The door through which the app sends its requests: the app's own networking plug-in on an iOS device, the
// phone's HTTP client everywhere else. It adds no retries, time-outs or queue.
#pragma once

#include "platform/http.h"
#include "platform/platform.h"

#include <set>

namespace pikora {

class Log;

class QrxNetwork {
public:
    QrxNetwork(const platform::Platform& platform, const Log& log);

    /// The listener gets the reply once, in a later turn.
    void request(Request request, ReplyListener listener);

private:
    std::string nativeMethod(std::string_view method);

    const Log& log_;
    bool native_;
    platform::Http& route_;
    std::set<std::string> warnedMethods_;
};

} // namespace pikora
