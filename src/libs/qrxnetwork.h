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
    /// Stores the body of a 2xx reply in `file`. The resources cannot be written, so the documents stand in for them.
    void download(Request request, ReplyListener listener, File file);
    /// Sends `file` as the body, by POST unless the request names another method than GET. A file that cannot be read
    /// sends nothing and answers false; the listener is not called then.
    bool upload(Request request, ReplyListener listener, const File& file, const std::string& contentType = "");
    /// No route tells when the connection comes and goes, so this only warns.
    void setStatusListener() const;

private:
    void send(std::string_view operation, Request request, ReplyListener listener);
    std::string nativeMethod(std::string_view operation, std::string_view method);

    const Log& log_;
    const platform::Files& files_;
    bool native_;
    platform::Http& route_;
    std::set<std::string> warnedMethods_;
};

} // namespace pikora
