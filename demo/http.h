// A request and its reply as the demo's handlers see them, and the listener that carries them over a loopback socket.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pikora::demo {

struct Request {
    std::string method;
    /// "http://" and the host that the client asked for.
    std::string origin;
    std::string path;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string ifNoneMatch;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::string etag;
};

class HttpListener {
public:
    /// The handler is called from several threads at once.
    explicit HttpListener(std::function<Reply(const Request&)> handler);
    ~HttpListener();

    /// Empty when no port could be opened.
    const std::string& url() const { return url_; }

private:
    class Server;
    std::unique_ptr<Server> server_;
    std::string url_;
};

} // namespace pikora::demo
