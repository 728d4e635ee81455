#include "support/fakeHttp.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora::test {

void FakeHttp::answer(std::string piece, Reply reply, Duration delay) {
    rules_.insert(rules_.begin(), {std::move(piece), std::move(reply), delay});
}

std::vector<Request> FakeHttp::sent(std::string_view piece) const {
    auto matching = requests_;
    std::erase_if(matching, [&](const Request& request) { return !contains(request.url, piece); });
    return matching;
}

void FakeHttp::send(Request request, ReplyListener listener) {
    const Rule* found = findIf(rules_, [&](const Rule& rule) { return contains(request.url, rule.piece); });
    const Rule rule = found ? *found : Rule{};
    auto deliver = [this, saveTo = request.saveTo, reply = rule.reply, listener]() mutable {
        if (saveTo && reply.succeeded())
            reply.isError = !files_.write(*saveTo, std::exchange(reply.response, {}));
        listener(reply);
    };
    loop_.after(rule.delay, {lifetime_, std::move(deliver)});
    requests_.push_back(std::move(request));
}

} // namespace pikora::test
