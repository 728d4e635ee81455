/*
 * Requests remote pictures for on-screen images and checks what is downloaded and shown. Images
 * that share a file name share one download, and the finished file serves later requests. An image
 * starts at alpha 0, so its alpha tells whether anything was revealed.
 */
#include "core/images.h"

#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

struct ImagesTest : testing::Test, TestApp {
    /// An unseen image without a picture, which then asks for one.
    Image grab(const std::string& fileName, const std::string& url = "//cdn.test/crest.png") {
        const Image image = stage.background().image({"none.png", Folder::Temporary}).setAlpha(0);
        app.images.grabRemoteImage(image, fileName, url);
        return image;
    }
};

TEST_F(ImagesTest, OneDownloadServesAllThatWaitAndAllThatComeLater) {
    http.answer("crest.png", "picture", 1s);
    // Removed while the download runs; the reply must skip it and still serve the other.
    const Image removed = grab("crest.png");
    const Image waiting = grab("crest.png");
    removed.remove();
    wait(1s);

    for (const Image& image : {waiting, grab("crest.png")}) {
        EXPECT_TRUE(image.isLoaded());
        EXPECT_EQ(image.alpha(), 1);
    }
    ASSERT_EQ(http.count(""), 1);
    // An address without a scheme gets http:, and the start time is added as a query value.
    EXPECT_EQ(http.sent()[0].url, concat("http://cdn.test/crest.png?cb=", startEpochSeconds));
}

TEST_F(ImagesTest, ANetworkErrorChangesNothingAndAMissingPictureShowsThePlaceholder) {
    const Image first = grab("crest.png");
    wait();
    EXPECT_EQ(first.alpha(), 0);

    http.answer("crest.png", {.status = 404});
    const Image second = grab("crest.png");
    wait();
    EXPECT_EQ(second.alpha(), 1);
    // Visible but not loaded is how the placeholder shows, as against alpha 0 after the network
    // error.
    EXPECT_FALSE(second.isLoaded());
}

TEST_F(ImagesTest, AServersNameOrAddressCannotReachThePhonesFiles) {
    grab("../documents/userProfile0.jpeg");
    EXPECT_EQ(http.count(""), 0);
    grab("secret.png", "file:///etc/httpd.conf");
    // The file: address is not passed on as it stands; the request that goes out begins with
    // http:.
    EXPECT_TRUE(http.sent().at(0).url.starts_with("http:"));
}

} // namespace
} // namespace pikora::test
