// HTTP by Qt's client. Transfers move only while Qt's events are processed; each reply is then posted to the loop.
//
// A request that breaks a rule ends as a network error: a scheme other than http and https, a line break in a header,
// a bad certificate, a redirect from https to http, a reply that is too large, too long a silence, or too long a
// time in all.
#pragma once

#include "base/eventLoop.h"
#include "base/signal.h"
#include "platform/http.h"

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace pikora::desktop {

struct HttpLimits {
    std::size_t replyBytes = std::size_t{64} << 20;
    /// In real time, whatever the loop's clock does.
    Duration silence = 30s;
    /// On the loop's clock, from sending to the whole reply, redirects included: a server that trickles its reply
    /// must not keep the player waiting for ever.
    Duration whole = 60s;
    /// The same for a download to a file, such as a contest's image pack, which may be large.
    Duration wholeDownload = 300s;
    int redirects = 5;
};

class HttpClient final : public platform::Http {
public:
    HttpClient(EventLoop& loop, const platform::Files& files, HttpLimits limits = {});
    ~HttpClient() override;

    void send(Request request, ReplyListener listener) override;

    /// The requests whose replies have not been posted to the loop yet.
    int requestsUnderWay() const { return underWay_; }

    /// Just before a request leaves.
    Signal<> sending;

private:
    struct Transfer;

    void start(const std::shared_ptr<Transfer>& transfer, const QUrl& url);
    void finish(const std::shared_ptr<Transfer>& transfer, QNetworkReply& received);
    void answer(Transfer& transfer, Reply reply);
    QNetworkAccessManager& managerFor(const QUrl& url);

    EventLoop& loop_;
    const platform::Files& files_;
    HttpLimits limits_;
    int underWay_ = 0;
    std::unique_ptr<QNetworkAccessManager> loopback_;
    std::unique_ptr<QNetworkAccessManager> outside_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
