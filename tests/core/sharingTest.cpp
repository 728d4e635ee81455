/*
 * Checks that shares and outgoing links take the right route for the device: calls on the native
 * bridge for Android, a recorded share sheet or opened address for the iPhone. A picture card adds
 * an order of calls, cardStarted, the file being written and cardFinished, which a pending
 * shareCard has to wait for.
 */
#include "core/sharing.h"

#include "core/links.h"
#include "core/settings.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

const File card{"shareImage7.png", Folder::Temporary};

TEST(Sharing, ATextGoesThroughTheBridgeOnAndroidAndToTheSheetElsewhere) {
    TestApp onAndroid;
    onAndroid.app.sharing.shareText("Join me", "https://link");
    // The Android call reaches the bridge only after a short wait, while the iPhone sheet below is
    // recorded at once.
    onAndroid.wait(25ms);
    EXPECT_EQ(onAndroid.bridge.calls, Lines{R"(shareAction["Join me","https://link"])"});

    TestApp onIphone({.device = iphone});
    onIphone.app.sharing.shareText("Join me", "https://link");
    ASSERT_EQ(onIphone.dialogs.shares.size(), 1U);
    EXPECT_EQ(onIphone.dialogs.shares[0].text, "Join me");
    EXPECT_EQ(onIphone.dialogs.shares[0].link, "https://link");
}

TEST(Sharing, ACardIsSharedOnlyOnceItsLatestDrawingIsSaved) {
    TestApp test;
    test.app.sharing.cardStarted(card);
    test.app.sharing.cardStarted(card);
    // Two drawings have been started, so this request is held until both are finished. The file
    // written after it is not enough, because one cardFinished still leaves the later drawing
    // open.
    test.app.sharing.shareCard("My picks", card);
    test.files.write(card, "picture");
    test.app.sharing.cardFinished(card);
    test.wait(1s);
    EXPECT_EQ(test.bridge.calls, Lines{});

    test.app.sharing.cardFinished(card);
    test.wait(1s);
    EXPECT_EQ(test.bridge.calls, Lines{R"(shareImage["My picks","shareImage7.png"])"});
}

TEST(Sharing, WithoutItsCardTheTextGoesAlone) {
    TestApp test;
    // No drawing was started and no file exists, so there is nothing to wait for: the text goes
    // out with an empty link.
    test.app.sharing.shareCard("My picks", card);
    test.wait(25ms);
    EXPECT_EQ(test.bridge.calls, Lines{R"(shareAction["My picks",""])"});
}

TEST(Links, TheSportsbookLinkCarriesItsPlacement) {
    TestApp test({.device = iphone});
    const Settings& settings = test.app.settings;
    // The ampersand in the placement must arrive as %26, because a bare one would start a new
    // query parameter.
    test.app.links.launchXSell(42, "a&b");
    EXPECT_EQ(test.phone.openedUrls,
              Lines{settings.xSellLinkBase + "?pid=pko_prod&c=" + settings.xSellCampaignName +
                    "&is_retargeting=true&af_dp=" + settings.xSellAppLink + "&af_web_dp=" + settings.xSellWebLink +
                    "&af_adset=a%26b&af_ad=_&af_sub1=&af_sub2=ALL&af_sub4=42&af_sub5="});

    TestApp onAndroid;
    onAndroid.app.links.openURL("https://a");
    EXPECT_EQ(onAndroid.bridge.calls, Lines{R"(openURL["https://a"])"});
}

} // namespace
} // namespace pikora::test
