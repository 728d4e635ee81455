/*
 * Sends requests through a network object built for different devices and checks which of two fake
 * HTTP clients received them, and in what form. An iOS device uses the plug-in client, which gets
 * normalized methods; Android and the simulator use the platform's client and get the request as
 * written. Log lines are collected to check the warning.
 */
#include "libs/qrxnetwork.h"

#include "base/log.h"
#include "support/fakePlatform.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

struct QrxNetworkTest : testing::Test {
    QrxNetwork on(const platform::Device& device) {
        return {{device, fake.files, fake.preferences, fake.keychain, fake.http, plugIn, fake.dialogs, fake.phone,
                 fake.media},
                log};
    }

    EventLoop loop;
    FakePlatform fake{loop};
    // Separate from the client inside fake, so a request sent by the wrong route shows up in the
    // wrong list.
    FakeHttp plugIn{loop, fake.files};
    Lines lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
};

Lines methodsOf(const FakeHttp& http) {
    Lines methods;
    for (const Request& request : http.sent())
        methods.push_back(request.method);
    return methods;
}

TEST_F(QrxNetworkTest, AnIosDeviceTakesThePlugInAndWarnsOnceOfAnOddMethod) {
    QrxNetwork network = on(iphone);
    for (const char* method : {"post", "", "options", "OPTIONS"})
        network.request({.url = "http://a", .method = method}, {});

    // Methods are put in upper case and an empty one becomes GET. Both spellings of OPTIONS are
    // sent, yet they share a single warning.
    EXPECT_EQ(methodsOf(plugIn), (Lines{"POST", "GET", "OPTIONS", "OPTIONS"}));
    EXPECT_TRUE(fake.http.sent().empty());
    EXPECT_EQ(lines,
              Lines{R"(WARNING: nonstandard qrxnetwork.request method "OPTIONS" may require custom HTTP headers)"});
}

TEST_F(QrxNetworkTest, AndroidAndTheSimulatorPassARequestOnUnchanged) {
    on(android).request({.url = "http://a", .method = "post"}, {});
    on(simulator).request({.url = "http://a", .method = "options"}, {});

    EXPECT_EQ(methodsOf(fake.http), (Lines{"post", "options"}));
    EXPECT_TRUE(plugIn.sent().empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(QrxNetworkTest, MovesFilesBothWays) {
    QrxNetwork network = on(iphone);
    const File kept("pack.zip", Folder::Documents);
    plugIn.answer("/pack", "content");
    // The file does not exist yet, so the upload returns false and sends nothing; the list of
    // methods below holds no third entry.
    EXPECT_FALSE(network.upload({.url = "http://a/store"}, {}, kept));

    // Names the resource folder, but the content arrives in Documents, from where the next upload
    // reads it.
    network.download({.url = "http://a/pack"}, {}, {"pack.zip", Folder::Resource});
    loop.settle();
    // The content type passed as the last argument replaces the header's "a/b", even though the
    // header's name is in lower case, and leaves one header rather than two.
    EXPECT_TRUE(network.upload({.url = "http://a/store", .headers = {{"content-type", "a/b"}}}, {}, kept, "c/d"));

    ASSERT_EQ(methodsOf(plugIn), (Lines{"GET", "POST"}));
    EXPECT_EQ(plugIn.sent()[1].body, "content");
    EXPECT_EQ(plugIn.sent()[1].headers, (Headers{{"Content-Type", "c/d"}}));
}

} // namespace
} // namespace pikora::test
