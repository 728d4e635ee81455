// The phone's HTTP client.
#pragma once

#include "base/json.h"
#include "base/lifetime.h"
#include "platform/files.h"

namespace pikora {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string url;
    std::string method = "GET";
    Headers headers;
    std::string body;
    /// Makes this a download: the body of a 2xx reply replaces that file at once, any other leaves it alone.
    std::optional<File> saveTo;
};

struct Reply {
    /// No HTTP reply was received, or a download could not be stored.
    bool isError = false;
    int status = 0;
    std::string response;
    Headers responseHeaders;

    bool succeeded() const { return !isError && status >= 200 && status < 300; }
    /// Status 200 itself, which is all that some of the game server's requests accept.
    bool isOk() const { return !isError && status == 200; }
    /// The decoded body; null after a network error or when the body is not JSON.
    Json json() const;
    /// A reply header, whatever the case of its name.
    std::optional<std::string> header(std::string_view name) const;
};

using ReplyListener = Callback<const Reply&>;

namespace platform {

class Http {
public:
    virtual ~Http() = default;

    /// Answers exactly once, in a later turn of the event loop. The request goes on if the listener's owner ends.
    virtual void send(Request request, ReplyListener listener) = 0;
};

} // namespace platform
} // namespace pikora
