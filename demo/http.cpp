#include "demo/http.h"

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace pikora::demo {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr int workerCount = 12;
constexpr int ok = 200;
constexpr std::size_t largestBody = std::size_t{32} << 20;

Request requestFrom(const httplib::Request& request) {
    return {.method = request.method == "HEAD" ? "GET" : request.method,
            .origin = "http://" + request.get_header_value("Host"),
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .authorization = request.get_header_value("Authorization"),
            .ifNoneMatch = request.get_header_value("If-None-Match"),
            .body = request.body};
}

void send(const Reply& reply, httplib::Response& response) {
    // Left unset, the status becomes 200, or 206 for the range requests of a video player.
    if (reply.status != ok) {
        response.status = reply.status;
    }
    if (!reply.etag.empty()) {
        response.set_header("ETag", reply.etag);
    }
    response.set_content(reply.body, reply.contentType);
}

} // namespace

// The stock server waits out the time-out of every idle connection when it stops. This one hangs up on them.
class HttpListener::Server final : public httplib::Server {
public:
    void start() {
        thread_ = std::thread([this] { listen_after_bind(); });
        // A stop that came before the first accept would be missed.
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() override {
        stop();
        hangUp();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    /// The library's backlog of five would drop the burst of connections that follows a contest list.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = admit(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                    write_timeout_sec_, 0, serve);
        const std::scoped_lock lock(mutex_);
        sockets_.erase(socket);
        httplib::detail::close_socket(socket);
        return served;
    }

    bool admit(socket_t socket) {
        const std::scoped_lock lock(mutex_);
        return !stopping_ && sockets_.insert(socket).second;
    }

    void hangUp() {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t socket : sockets_) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }

    std::thread thread_;
    std::mutex mutex_;
    std::set<socket_t> sockets_;
    bool stopping_ = false;
};

HttpListener::HttpListener(std::function<Reply(const Request&)> handler) : server_(std::make_unique<Server>()) {
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        send(handler(requestFrom(request)), response);
    };
    server_->Get(".*", answer).Post(".*", answer);
    server_->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    server_->set_tcp_nodelay(true).set_payload_max_length(largestBody);
    // The default options share the port, so that two demo servers could be given the same one.
    server_->set_socket_options([](socket_t) {});

    if (const int port = server_->bind_to_any_port(loopback); port > 0) {
        url_ = std::string("http://") + loopback + ":" + std::to_string(port);
        server_->widenBacklog();
        server_->start();
    }
}

HttpListener::~HttpListener() = default;

} // namespace pikora::demo
