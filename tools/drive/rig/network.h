// Stands between the app and the real HTTP client: it notes every request, and breaks those it is told to.
//
// Requests leave one at a time, in the order in which the app sent them. The server therefore sees the same order
// in every run, and so does the app.
#pragma once

#include "base/eventLoop.h"
#include "drive/rig/mutation.h"
#include "platform/http.h"

#include <deque>

namespace pikora::drive {

struct Fault {
    enum class Kind { None, Offline, Reply, Delay, Shuffle, Mutate, Field };

    Kind kind = Kind::None;
    /// What stands in for the server's reply.
    int status = 0;
    std::string body;
    /// For Shuffle, the longest of the delays.
    Duration delay{};
    /// Chooses the damage that is done to the real reply.
    std::uint64_t seed = 0;
    /// What is done to one member of the real reply, wherever it lies; see damagedField().
    std::string field;
    FieldDamage damage = FieldDamage::Missing;
};

/// A request, and the body of the real reply to it.
struct Exchange {
    Request request;
    std::string reply;
};

/// The path of a URL, with its query.
std::string pathOf(std::string_view url);

class Network final : public platform::Http {
public:
    /// Starts over for a new app, and returns what that app sends through. The faults and the notes stay.
    std::unique_ptr<platform::Http> connect(platform::Http& real, EventLoop& loop);

    void send(Request request, ReplyListener listener) override;
    bool hasWaiting() const { return !waiting_.empty(); }
    /// Hands the oldest waiting request to the real client, or to its fault. Downloads go into `files`.
    void forwardNext(const platform::Files& files);

    /// For later requests whose path starts with `path`. Of the faults that fit a request, the latest counts.
    void setFault(std::string path, Fault fault);
    Fault faultFor(std::string_view url) const;

    const std::vector<Request>& sent() const { return sent_; }
    void forgetSent() { sent_.clear(); }

    /// From now on, also keeps what the server answered to each request that no fault breaks.
    void keepReplies() { keepsReplies_ = true; }
    const std::vector<Exchange>& exchanges() const { return exchanges_; }

private:
    struct Waiting {
        Request request;
        ReplyListener listener;
        Fault fault;
    };

    void answer(Waiting waiting, Reply reply, const platform::Files& files);
    void forwardLate(Waiting waiting);
    /// Sends the request with its body in memory, and stores a download only once `change` has had the reply.
    void forwardInMemory(const Waiting& waiting, const platform::Files& files, std::function<void(Reply&)> change);

    platform::Http* real_ = nullptr;
    EventLoop* loop_ = nullptr;
    std::deque<Waiting> waiting_;
    std::vector<std::pair<std::string, Fault>> faults_;
    std::vector<Request> sent_;
    /// Draws the delays of shuffled replies, so that a run shuffles alike every time.
    std::uint64_t shuffles_ = 0;
    bool keepsReplies_ = false;
    std::vector<Exchange> exchanges_;
    Lifetime connection_;
};

} // namespace pikora::drive
