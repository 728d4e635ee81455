#include "desktop/host/httpClient.h"

#include "base/lists.h"
#include "base/text.h"
#include "desktop/host/links.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <array>

namespace pikora::desktop {
namespace {

constexpr int seeOther = 303;
constexpr std::array redirectStatuses = {301, 302, seeOther, 307, 308};

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return isLetter(c) || isDigit(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

/// A line break in a method or a header would let outside text add headers of its own.
bool isWellFormed(const Request& request) {
    using namespace std::string_view_literals;
    return isWebLink(request.url) && isToken(request.method) &&
           std::ranges::all_of(request.headers, [](const auto& header) {
               return isToken(header.first) && header.second.find_first_of("\r\n\0"sv) == std::string::npos;
           });
}

bool isSameOrigin(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() && one.port() == other.port();
}

void dropHeader(Request& request, std::string_view lowerCaseName) {
    std::erase_if(request.headers, [&](const auto& header) { return lowerCase(header.first) == lowerCaseName; });
}

/// Turns the request into the one that follows a redirect; false when it must not be followed.
bool redirect(Request& request, int status, const QUrl& from, const QUrl& to) {
    if (!isWebLink(to.toEncoded().toStdString()) || (from.scheme() == "https" && to.scheme() != "https"))
        return false;
    if (!isSameOrigin(from, to))
        dropHeader(request, "authorization");
    if (status == seeOther ? request.method != "HEAD" : status < seeOther && request.method == "POST") {
        request.method = "GET";
        request.body.clear();
        dropHeader(request, "content-type");
    }
    return true;
}

/// Qt also counts a 404 or a 500 as an error, but those are whole replies.
bool isBroken(const QNetworkReply& reply) {
    const auto error = reply.error();
    return error == QNetworkReply::ProtocolFailure ||
           (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError);
}

/// A body that cannot be rewound. When a connection drops before the reply, Qt sends the request again if it can, and
/// a second POST could be a second entry, spin or cash-out.
class SingleUseBody final : public QIODevice {
public:
    explicit SingleUseBody(QByteArray content) : content_(std::move(content)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return content_.size() - taken_ + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override {
        const qint64 count = std::min(room, content_.size() - taken_);
        std::copy_n(content_.constData() + taken_, count, data);
        taken_ += count;
        return count == 0 && room > 0 ? -1 : count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray content_;
    qint64 taken_ = 0;
};

QNetworkReply* postOnce(QNetworkAccessManager& manager, QNetworkRequest head, const QByteArray& content) {
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    head.setHeader(QNetworkRequest::ContentLengthHeader, content.size());
    auto* body = new SingleUseBody(content);
    QNetworkReply* reply = manager.post(head, body);
    body->setParent(reply);
    return reply;
}

QNetworkReply* dispatch(QNetworkAccessManager& manager, const QNetworkRequest& head, const Request& request) {
    const auto body = QByteArray::fromStdString(request.body);
    if (request.method == "GET")
        return manager.get(head);
    if (request.method == "HEAD")
        return manager.head(head);
    if (request.method == "POST")
        return postOnce(manager, head, body);
    if (request.method == "PUT")
        return manager.put(head, body);
    return manager.sendCustomRequest(head, QByteArray::fromStdString(request.method), body);
}

} // namespace

struct HttpClient::Transfer {
    Request request;
    ReplyListener listener;
    std::string body;
    int redirects = 0;
    /// The exchange under way, which the deadline breaks off. The transfer lives only as long as the exchange's
    /// connections, and this is cleared when the exchange ends.
    QNetworkReply* received = nullptr;
    Lifetime lifetime;
};

HttpClient::HttpClient(EventLoop& loop, const platform::Files& files, HttpLimits limits)
    : loop_(loop), files_(files), limits_(limits) {}

HttpClient::~HttpClient() {
    // A reply that is torn down with its manager may still report that it has finished.
    for (const auto* manager : {loopback_.get(), outside_.get()}) {
        if (!manager)
            continue;
        for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
            reply->disconnect();
    }
}

void HttpClient::send(Request request, ReplyListener listener) {
    ++underWay_;
    const auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->listener = std::move(listener);
    if (!isWellFormed(transfer->request))
        return answer(*transfer, {.isError = true});
    sending();
    const Duration deadline = transfer->request.saveTo ? limits_.wholeDownload : limits_.whole;
    loop_.after(deadline, {transfer->lifetime, [overdue = transfer.get()] {
                               // Qt reports the abort as the end of the exchange, which answers as a network error.
                               if (overdue->received)
                                   overdue->received->abort();
                           }});
    start(transfer, QUrl(QString::fromStdString(transfer->request.url)));
}

void HttpClient::start(const std::shared_ptr<Transfer>& transfer, const QUrl& url) {
    QNetworkRequest head(url);
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The token is the only identity: a cookie would outlive a sign-out.
    head.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    head.setTransferTimeout(static_cast<int>(limits_.silence.count()));
    for (const auto& [name, value] : transfer->request.headers)
        head.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    // With no second try, a POST had better not take a kept connection that the server may just be closing.
    QNetworkAccessManager& manager = managerFor(url);
    if (transfer->request.method == "POST" && underWay_ == 1)
        manager.clearConnectionCache();

    QNetworkReply* reply = dispatch(manager, head, transfer->request);
    transfer->received = reply;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, transfer, reply] {
        const QByteArray piece = reply->readAll();
        transfer->body.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        if (transfer->body.size() > limits_.replyBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, transfer, reply] {
        reply->deleteLater();
        finish(transfer, *reply);
    });
}

void HttpClient::finish(const std::shared_ptr<Transfer>& transfer, QNetworkReply& received) {
    transfer->received = nullptr;
    Reply reply{.status = received.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                .response = std::exchange(transfer->body, {})};
    if (reply.status == 0 || isBroken(received) || reply.response.size() > limits_.replyBytes)
        return answer(*transfer, {.isError = true});

    if (holds(redirectStatuses, reply.status) && received.hasRawHeader("Location")) {
        const QUrl target = received.url().resolved(QUrl::fromEncoded(received.rawHeader("Location")));
        if (++transfer->redirects > limits_.redirects ||
            !redirect(transfer->request, reply.status, received.url(), target))
            return answer(*transfer, {.isError = true});
        return start(transfer, target);
    }

    for (const auto& [name, value] : received.rawHeaderPairs())
        reply.responseHeaders.emplace_back(name.toStdString(), value.toStdString());
    if (const auto& file = transfer->request.saveTo; file && reply.succeeded())
        reply.isError = !files_.write(*file, std::exchange(reply.response, {}));
    answer(*transfer, std::move(reply));
}

void HttpClient::answer(Transfer& transfer, Reply reply) {
    --underWay_;
    transfer.lifetime.end();
    loop_.post({lifetime_, [listener = std::move(transfer.listener), reply = std::move(reply)] { listener(reply); }});
}

QNetworkAccessManager& HttpClient::managerFor(const QUrl& url) {
    // A proxy's loopback is not ours.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    auto& manager = isLoopback ? loopback_ : outside_;
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        if (isLoopback)
            manager->setProxy(QNetworkProxy::NoProxy);
    }
    return *manager;
}

} // namespace pikora::desktop
