/*
 * Sends real requests from an HttpClient to small servers on the same machine whose replies are
 * raw bytes, so that a test can cut a reply short, redirect it, stall it or make it no HTTP at
 * all. Client and server share the test's thread, so nothing moves between them unless `waitUntil`
 * lets Qt work. Most tests go through `fetch`, which makes a new client for one request, and then
 * compare its reply with what the server noted.
 */
#include "desktop/host/httpClient.h"

#include "base/text.h"
#include "desktop/qtTest.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

namespace pikora::desktop {
namespace {

// Whatever is passed as `headers` must end each line with its own CRLF, since Content-Length
// follows directly.
std::string response(int status, const std::string& body, const std::string& headers = "") {
    return concat("HTTP/1.1 ", status, " X\r\nConnection: close\r\n", headers, "Content-Length: ", body.size(),
                  "\r\n\r\n", body);
}

std::string redirectTo(const std::string& location, int status = 302) {
    return response(status, "moved", "Location: " + location + "\r\n");
}

/// Answers each path with the given bytes, and keeps silent on any other.
class RawServer {
public:
    // Takes any listener, so that a QSslServer can be served by the same code as plain TCP.
    explicit RawServer(std::unique_ptr<QTcpServer> listener = std::make_unique<QTcpServer>())
        : server_(std::move(listener)) {
        // No port is named, so the system picks a free one, which `url` reads back. Several
        // servers can thus run in one test.
        server_->listen(QHostAddress::LocalHost);
        // This signal comes once a connection is in the queue, which for a QSslServer is after its
        // handshake. `newConnection` could come too early for there to be a socket to take.
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = server_->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    std::string url(const std::string& path) const { return concat("http://127.0.0.1:", server_->serverPort(), path); }

    std::map<std::string, std::string> answers;
    std::map<std::string, std::string> received;
    int requestCount = 0;

private:
    void serve(QTcpSocket& socket) {
        // Peeking leaves the bytes in place, so when a request arrives in pieces each call sees it
        // again from its start.
        const std::string request = socket.peek(socket.bytesAvailable()).toStdString();
        // A POST counts as complete once it ends in a closing brace, so a test that posts must
        // send a JSON object; any other body would wait for ever.
        if (!contains(request, "\r\n\r\n") || (request.starts_with("POST") && !request.ends_with('}')))
            return;
        // The path is the second word of the request line, as in "POST /a HTTP/1.1".
        const std::string path = split(request, ' ').at(1);
        received[path] = request;
        ++requestCount;
        // An empty answer counts too: nothing is written and the connection just closes.
        if (answers.contains(path)) {
            socket.write(QByteArray::fromStdString(answers[path]));
            // The socket closes only after the bytes waiting in it have been written.
            socket.disconnectFromHost();
        }
        if (beginnings.contains(path))
            socket.write(QByteArray::fromStdString(beginnings[path]));
    }

public:
    /// What is sent of a reply that never ends, on a connection that stays open.
    std::map<std::string, std::string> beginnings;

private:
    std::unique_ptr<QTcpServer> server_;
};

class HttpClientTest : public test::QtTest {
protected:
    // Sends one request and waits for its one reply. With the default limits a body may have 1000
    // bytes.
    Reply fetch(Request request, HttpLimits limits = {.replyBytes = 1000}) {
        HttpClient client(loop, files, limits);
        std::vector<Reply> replies;
        client.send(std::move(request), {lifetime, [&](const Reply& reply) { replies.push_back(reply); }});
        // Even a request refused on the spot must not be answered from within `send`, or callers
        // would be called back before they are ready.
        EXPECT_TRUE(replies.empty());
        EXPECT_TRUE(waitUntil([&] { return !replies.empty(); }));
        EXPECT_EQ(replies.size(), 1);
        EXPECT_EQ(client.requestsUnderWay(), 0);
        // After a wait in vain `at` throws, where an index would read past the end.
        return replies.at(0);
    }

    platform::Files files{folder.path(), folder.path()};
    RawServer server;
    const Headers token = {{"Authorization", "Bearer secret"}, {"Content-Type", "application/json"}};
};

TEST_F(HttpClientTest, CarriesTheRequestAndEveryStatusWithItsBody) {
    for (const int status : {200, 400, 401, 404, 500}) {
        server.answers["/a"] = response(status, "answer", "ETag: v1\r\n");
        const Reply reply = fetch({server.url("/a"), "POST", token, R"({"pick":1})"});
        EXPECT_FALSE(reply.isError) << status;
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.response, "answer");
        EXPECT_EQ(reply.header("etag"), "v1");
        EXPECT_TRUE(server.received["/a"].ends_with(R"({"pick":1})"));
    }
}

TEST_F(HttpClientTest, SendsNothingForAnUnsafeRequest) {
    // The file exists, so the file request below would have something to read if its scheme were
    // let through.
    files.write({"private", Folder::Documents}, "secret");
    server.answers["/a"] = response(200, "");
    // The first three have a URL that is not to be fetched. The others go to a running server, but
    // carry a line break in a header's value, a header's name or the method, which would add lines
    // to the request.
    const std::vector<Request> unsafe = {
        {"file://localhost" + (folder.path() / "documents/private").string()},
        {"data:text/plain,hello"},
        {""},
        {server.url("/a"), "GET", {{"state", "NJ\r\nX-Admin: 1"}}},
        {server.url("/a"), "GET", {{"X-Admin: 1\nstate", "NJ"}}},
        {server.url("/a"), "GET /a HTTP/1.1\r\nX:"},
    };
    for (const Request& request : unsafe)
        EXPECT_TRUE(fetch(request).isError) << request.url;
    // `/a` has an answer ready, so a request that slipped through would show here as well as in
    // its reply.
    EXPECT_TRUE(server.received.empty());
}

// The 307 to `/b` stays on the server and keeps both POST and token. The 302 then leads to a
// server that differs only in its port, which is enough to drop the token, and the request goes on
// as a GET.
TEST_F(HttpClientTest, KeepsTheTokenWithinItsOwnServerAcrossRedirects) {
    RawServer other;
    server.answers = {{"/a", redirectTo("/b", 307)}, {"/b", redirectTo(other.url("/c"))}};
    other.answers["/c"] = response(200, "there");

    EXPECT_EQ(fetch({server.url("/a"), "POST", token, "{}"}).response, "there");
    EXPECT_TRUE(server.received["/b"].starts_with("POST"));
    EXPECT_TRUE(contains(server.received["/b"], "Bearer secret"));
    EXPECT_TRUE(other.received["/c"].starts_with("GET"));
    EXPECT_FALSE(contains(other.received["/c"], "secret"));
}

// In turn: one byte over the limit of 1000, 5 bytes where 50 were announced, a redirect to itself,
// a redirect to a local file, and bytes that are no HTTP.
TEST_F(HttpClientTest, EndsABadExchangeAsANetworkError) {
    server.answers = {
        {"/large", response(200, std::string(1001, 'x'))},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort"},
        {"/circle", redirectTo("/circle")},
        {"/local", redirectTo("file:///etc/hostname")},
        {"/noise", "not HTTP at all\r\n\r\n"},
    };
    for (const auto& [path, answer] : server.answers)
        EXPECT_TRUE(fetch({server.url(path)}).isError) << path;
    // `/silent` is in neither map, so the server takes the request and never writes a byte.
    EXPECT_TRUE(fetch({server.url("/silent")}, {.silence = 50ms}).isError);
}

// Both replies begin and then hang. At 59 s neither is over; at 61 s the plain request has passed
// its 60 s; at 301 s the download has passed its 300 s.
TEST_F(HttpClientTest, EndsARequestThatTakesTooLongInAllAsANetworkError) {
    const File file("pack.zip", Folder::Documents);
    server.beginnings = {{"/slow", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nfirst"},
                         {"/pack", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nPK"}};
    HttpClient client(loop, files, {.whole = 60s, .wholeDownload = 300s});
    std::vector<Reply> replies;
    std::vector<Reply> downloads;
    client.send({server.url("/slow")}, {lifetime, [&](const Reply& reply) { replies.push_back(reply); }});
    client.send({.url = server.url("/pack"), .saveTo = file},
                {lifetime, [&](const Reply& reply) { downloads.push_back(reply); }});
    // Both requests must have reached the server before the clock is moved, or the limits would be
    // tried on exchanges that had not begun.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount == 2; }));

    // The loop's clock moves on while the server keeps the replies coming, slowly.
    loop.advanceBy(59s);
    // The 200 ms of real time give a reply that ended too early the chance to show itself.
    EXPECT_FALSE(waitUntil([&] { return !replies.empty(); }, 200ms));
    loop.advanceBy(2s);
    ASSERT_TRUE(waitUntil([&] { return !replies.empty(); }));
    EXPECT_TRUE(replies.at(0).isError);
    EXPECT_TRUE(downloads.empty());

    loop.advanceBy(240s);
    ASSERT_TRUE(waitUntil([&] { return !downloads.empty(); }));
    EXPECT_TRUE(downloads.at(0).isError);
    EXPECT_FALSE(files.exists(file));
    EXPECT_EQ(replies.size() + downloads.size(), 2U);
    EXPECT_EQ(client.requestsUnderWay(), 0);
}

// The server closes without a byte after reading the request, so the client cannot know whether it
// was acted on. Sending it again could do the same thing twice.
TEST_F(HttpClientTest, NeverRepeatsAPostWhoseConnectionDropped) {
    server.answers["/dropped"] = "";
    EXPECT_TRUE(fetch({server.url("/dropped"), "POST", token, "{}"}).isError);
    EXPECT_EQ(server.requestCount, 1);
}

TEST_F(HttpClientTest, TalksOnlyToAServerWithATrustedCertificateForItsName) {
    const QString key = (folder.path() / "key.pem").c_str();
    const QString certificate = (folder.path() / "certificate.pem").c_str();
    // Needs the `openssl` program on the path. The certificate signs itself and names only
    // `localhost`.
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                                            "-keyout", key, "-out", certificate}),
              0);
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration identity = usual;
    identity.setLocalCertificateChain(QSslCertificate::fromPath(certificate));
    identity.setPrivateKey({QByteArray::fromStdString(*platform::readWhole(key.toStdString())), QSsl::Rsa});
    // This is the server's side: it asks the client for no certificate.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(identity);
    RawServer secure(std::move(listener));
    secure.answers["/a"] = response(200, "answer");
    const std::string byAddress = replaced(secure.url("/a"), "http:", "https:");
    const std::string byName = replaced(byAddress, "127.0.0.1", "localhost");

    // The name matches, but no known authority vouches for the certificate yet.
    EXPECT_TRUE(fetch({byName}).isError);

    QSslConfiguration trusting = usual;
    trusting.addCaCertificates(certificate);
    // The default configuration holds for the whole process, so the usual one is put back at the
    // end for the tests that follow.
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The certificate is now accepted, but it does not name 127.0.0.1.
    EXPECT_TRUE(fetch({byAddress}).isError);
    // Both refusals came during the handshake, before any request was sent.
    EXPECT_EQ(secure.requestCount, 0);
    EXPECT_EQ(fetch({byName}).response, "answer");
    QSslConfiguration::setDefaultConfiguration(usual);
}

// The 404 is a proper reply and no error, yet like the broken transfer it must leave "old" in the
// file. The last request has a good answer waiting and fails only for a file name that climbs out
// of its folder.
TEST_F(HttpClientTest, ADownloadReplacesItsFileOnlyWhenWholeAndSuccessful) {
    const File file("pack.zip", Folder::Documents);
    files.write(file, "old");
    server.answers = {
        {"/missing", response(404, "not found")},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort"},
        {"/new", response(200, "new")},
    };

    EXPECT_EQ(fetch({.url = server.url("/missing"), .saveTo = file}).status, 404);
    EXPECT_TRUE(fetch({.url = server.url("/cut"), .saveTo = file}).isError);
    EXPECT_EQ(files.read(file), "old");
    EXPECT_TRUE(fetch({.url = server.url("/new"), .saveTo = file}).succeeded());
    EXPECT_EQ(files.read(file), "new");
    EXPECT_TRUE(fetch({.url = server.url("/new"), .saveTo = File("../escaped", Folder::Documents)}).isError);
}

} // namespace
} // namespace pikora::desktop
