/*
 * Requests join a queue together with the fault that fits them at that moment, and go out only
 * when forwardNext() takes the oldest. By its fault, a request then passes straight to the real
 * client, gets a made-up answer without reaching it, or goes out and has its reply changed or held
 * back. Replies that are made, changed or delayed here come to the listener through the loop,
 * bound to connection_. connect() has to come before any forwarding, for it stores the client and
 * the loop.
 */
#include "drive/rig/network.h"

#include "drive/rig/mutation.h"

namespace pikora::drive {
namespace {

// Refers to the Network, which must outlive it; queue, faults and notes all stay there.
class Line final : public platform::Http {
public:
    explicit Line(Network& network) : network_(network) {}

    void send(Request request, ReplyListener listener) override {
        network_.send(std::move(request), std::move(listener));
    }

private:
    Network& network_;
};

/// Spreads consecutive numbers far apart.
std::uint64_t scrambled(std::uint64_t number) {
    // Unsigned products wrap by design. Zero would stay zero, but send() counts from one.
    number = (number ^ (number >> 30U)) * 0xbf58476d1ce4e5b9U;
    number = (number ^ (number >> 27U)) * 0x94d049bb133111ebU;
    return number ^ (number >> 31U);
}

} // namespace

std::string pathOf(std::string_view url) {
    constexpr std::string_view afterScheme = "://";
    const auto scheme = url.find(afterScheme);
    const auto path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + afterScheme.size());
    return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

std::unique_ptr<platform::Http> Network::connect(platform::Http& real, EventLoop& loop) {
    real_ = &real;
    loop_ = &loop;
    waiting_.clear();
    connection_.renew();
    return std::make_unique<Line>(*this);
}

void Network::send(Request request, ReplyListener listener) {
    sent_.push_back(request);
    Fault fault = faultFor(request.url);
    // Each reply is held back for a time of its own, so that a later one often comes first.
    if (fault.kind == Fault::Kind::Shuffle) {
        const auto longest = static_cast<std::uint64_t>(fault.delay.count());
        // With a longest delay of 300, the remainder by 301 lies in 0 to 300. Adding one also
        // avoids dividing by zero when the delay is zero.
        fault = {.kind = Fault::Kind::Delay,
                 .delay = Duration(static_cast<Duration::rep>(scrambled(++shuffles_) % (longest + 1)))};
    }
    waiting_.push_back({std::move(request), std::move(listener), std::move(fault)});
}

void Network::forwardNext(const platform::Files& files) {
    // The queue must not be empty here; hasWaiting() tells.
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    const Fault& fault = next.fault;
    switch (fault.kind) {
    case Fault::Kind::None:
        if (!keepsReplies_)
            return real_->send(std::move(next.request), std::move(next.listener));
        return forwardInMemory(next, files, [this, request = next.request](const Reply& reply) {
            exchanges_.push_back({request, reply.response});
        });
    case Fault::Kind::Offline: return answer(std::move(next), {.isError = true}, files);
    // Copied, not moved: the status and body are read from the fault inside `next`.
    case Fault::Kind::Reply: return answer(next, {.status = fault.status, .response = fault.body}, files);
    case Fault::Kind::Delay:
    case Fault::Kind::Shuffle: return forwardLate(std::move(next));
    case Fault::Kind::Mutate:
        return forwardInMemory(next, files,
                               [seed = fault.seed](Reply& reply) { reply.response = mutated(reply.response, seed); });
    case Fault::Kind::Field:
        return forwardInMemory(next, files, [field = fault.field, damage = fault.damage](Reply& reply) {
            reply.response = damagedField(reply.response, field, damage);
        });
    }
}

void Network::forwardInMemory(const Waiting& waiting, const platform::Files& files,
                              std::function<void(Reply&)> change) {
    // Only the copy loses its saveTo. The original keeps it, which is how answer() knows where to
    // store the changed body. `files` is held by reference until the reply comes.
    Request inMemory = waiting.request;
    inMemory.saveTo.reset();
    const auto handOn = [this, waiting, change = std::move(change), &files](Reply reply) {
        change(reply);
        answer(waiting, std::move(reply), files);
    };
    real_->send(std::move(inMemory), {connection_, handOn});
}

void Network::answer(Waiting waiting, Reply reply, const platform::Files& files) {
    if (waiting.request.saveTo && reply.succeeded())
        reply.isError = !files.write(*waiting.request.saveTo, std::exchange(reply.response, {}));
    loop_->post({connection_, [listener = std::move(waiting.listener), reply = std::move(reply)] { listener(reply); }});
}

void Network::forwardLate(Waiting waiting) {
    // Clearing the fault lets a download that is queued again go out undelayed the next time,
    // instead of waiting forever.
    const Duration delay = std::exchange(waiting.fault, {}).delay;
    // A download is held back whole, or its file would be there before its reply.
    if (waiting.request.saveTo)
        return loop_->after(delay, {connection_, [this, waiting] { waiting_.push_back(waiting); }});
    const auto holdBack = [this, delay, listener = std::move(waiting.listener)](const Reply& reply) {
        loop_->after(delay, {connection_, [listener, reply] { listener(reply); }});
    };
    real_->send(std::move(waiting.request), {connection_, holdBack});
}

void Network::setFault(std::string path, Fault fault) {
    // Setting "/a" drops an earlier "/a/b", which could never match again behind it. Setting
    // "/a/b" keeps "/a" for other paths.
    std::erase_if(faults_, [&](const auto& earlier) { return earlier.first.starts_with(path); });
    faults_.emplace(faults_.begin(), std::move(path), std::move(fault));
}

Fault Network::faultFor(std::string_view url) const {
    const std::string path = pathOf(url);
    for (const auto& [start, fault] : faults_) {
        if (path.starts_with(start))
            return fault;
    }
    return {};
}

} // namespace pikora::drive
