// A scripted HTTP client that remembers what it was asked.
#pragma once

#include "base/eventLoop.h"
#include "platform/http.h"

namespace pikora::test {

inline Reply ok(std::string body) {
    return {.status = 200, .response = std::move(body)};
}

inline Reply offline() {
    return {.isError = true};
}

/// A rule applies to every URL that contains its `piece`; of several, the one given last holds.
class FakeHttp final : public platform::Http {
public:
    FakeHttp(EventLoop& loop, const platform::Files& files) : loop_(loop), files_(files) {}

    /// A request that no rule covers ends as a network error.
    void answer(std::string piece, Reply reply, Duration delay = 0ms);
    void answer(std::string piece, std::string body, Duration delay = 0ms) {
        answer(std::move(piece), ok(std::move(body)), delay);
    }

    /// The requests so far whose URL contains `piece`, oldest first.
    std::vector<Request> sent(std::string_view piece = "") const;
    int count(std::string_view piece) const { return static_cast<int>(sent(piece).size()); }
    /// Forgets the requests so far; the rules stay.
    void forget() { requests_.clear(); }

    void send(Request request, ReplyListener listener) override;

private:
    struct Rule {
        std::string piece;
        Reply reply = offline();
        Duration delay{};
    };

    EventLoop& loop_;
    const platform::Files& files_;
    std::vector<Rule> rules_;
    std::vector<Request> requests_;
    Lifetime lifetime_;
};

} // namespace pikora::test
