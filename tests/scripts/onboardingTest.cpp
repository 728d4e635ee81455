// Where signing in leads, and what the in-app browser hands back, with blank screens at the far end.
#include "base/lists.h"
#include "core/screen.h"
#include "core/website.h"
#include "engine/director.h"
#include "engine/inspect.h"
#include "platform/phone.h"
#include "scripts/onboarding/loadingImage.h"
#include "scripts/registerScreens.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace pikora::test {
namespace {

struct Game : TestApp {
    Game() : TestApp({.token = "t1"}) {
        registerScreens(app.navigation);
        addBlankScreens({screens::main, screens::prizeWheelOnboarding});
    }

    void tap(std::string_view label) {
        const auto sightings = inspect(app.navigation.director().frontView());
        const Sighting* target = findIf(sightings, [&](const Sighting& it) { return it.label == label; });
        ASSERT_TRUE(target) << label;
        stage.touchDown(target->frame.center());
        stage.touchUp(target->frame.center());
        wait(1s);
    }

    std::string_view scene() const { return app.navigation.currentScene().name; }
};

TEST(Onboarding, ASignInAfterALogoutWaitsForTheUsersRecordsAndSkipsThePermissions) {
    const struct {
        std::optional<bool> introductionSeen;
        bool newUser;
        ScreenName next;
    } cases[] = {
        {true, false, screens::main},
        {std::nullopt, false, screens::main},
        {false, true, screens::main},
        {false, false, screens::prizeWheelOnboarding},
    };
    for (const auto& [seen, newUser, next] : cases) {
        Game game;
        game.data.loggedOut = game.data.lobbyDataRetrieved = game.data.contestInfoRetrieved = true;
        game.data.contestJSON.emplace();
        game.bridge.answers["startSMSCodeReceiver"] = Json::object({{"smsCode", "123456"}});
        game.bridge.answers["getAFSub4AppsFlyer"] = Json::object({{"af_sub4", "spring"}});
        game.http.answer("/confirmSmsCode", Json::object({{"access_token", "t2"}, {"newUser", newUser}}).dump());
        game.app.navigation.gotoScene(screens::logInNative);
        game.wait(2s);
        EXPECT_TRUE(game.dialogs.busy);
        EXPECT_EQ(game.scene(), screens::logInNative.name);
        EXPECT_TRUE(contains(game.http.sent("/confirmSmsCode").at(0).body, R"("amsCode":"spring")"));

        game.http.answer("/qna/userInfo", Json::object({{"urlId", "u1"}, {"prizewheelTutorial", seen}}).dump());
        game.http.answer("/qna/userEntries", "[]");
        game.wait(5s);
        EXPECT_FALSE(game.dialogs.busy);
        EXPECT_EQ(game.scene(), next.name);
    }
}

TEST(Onboarding, ASignInAfterALogoutThatCannotGetTheRecordsSaysSoAndKeepsAsking) {
    Game game;
    const auto shows = [&](std::string_view label) {
        return std::ranges::any_of(inspect(game.app.navigation.director().frontView()),
                                   [&](const Sighting& it) { return it.label == label; });
    };
    game.data.loggedOut = game.data.lobbyDataRetrieved = game.data.contestInfoRetrieved = true;
    game.data.contestJSON.emplace();
    game.bridge.answers["startSMSCodeReceiver"] = Json::object({{"smsCode", "123456"}});
    game.http.answer("/confirmSmsCode", Json::object({{"access_token", "t2"}}).dump());
    game.http.answer("/qna/userInfo", "<html>");
    game.app.navigation.gotoScene(screens::logInNative);
    game.wait(15s);
    EXPECT_FALSE(shows("Could not connect."));
    game.wait(10s);
    EXPECT_TRUE(shows("Could not connect."));
    EXPECT_TRUE(shows("Please check your connection and try again."));
    EXPECT_EQ(game.scene(), screens::logInNative.name);

    game.http.answer("/qna/userInfo", Json::object({{"urlId", "u1"}, {"prizewheelTutorial", true}}).dump());
    game.http.answer("/qna/userEntries", "[]");
    game.wait(10s);
    EXPECT_EQ(game.scene(), screens::main.name);
    EXPECT_FALSE(shows("Could not connect."));
}

TEST(Onboarding, SendCodeAndSubmitAreFaintUntilTheNumberOrTheCodeIsWhole) {
    const auto opacityOf = [](Game& game, std::string_view label) {
        const auto sightings = inspect(game.app.navigation.director().frontView());
        const Sighting* found = findIf(sightings, [&](const Sighting& it) { return it.label == label; });
        return found ? found->object.alpha() : -1;
    };
    for (const auto& [screen, button] :
         {std::pair(screens::loginLite, "SEND CODE"), {screens::logInNative, "SUBMIT"}}) {
        Game game;
        game.app.navigation.gotoScene(screen);
        game.wait(1s);
        EXPECT_FLOAT_EQ(opacityOf(game, "images/Large Button@3x.png"), 0.3F) << button;
        EXPECT_FLOAT_EQ(opacityOf(game, button), 0.3F) << button;
        for (const char digit : std::string_view(screen == screens::loginLite ? "2015550100" : "123456"))
            game.app.phone.keyPressed({.digit = digit});
        EXPECT_FLOAT_EQ(opacityOf(game, "images/Large Button@3x.png"), 1) << button;
        EXPECT_FLOAT_EQ(opacityOf(game, button), 1) << button;
    }
}

TEST(Onboarding, OnlyAllowingNotificationsLeadsToTheWheelsIntroduction) {
    for (const bool allow : {true, false}) {
        Game game;
        game.app.navigation.gotoScene(screens::confirmNotification);
        game.tap(allow ? "ALLOW PUSH NOTIFICATIONS" : "Skip");
        EXPECT_EQ(game.data.notificationsOn, allow);
        EXPECT_EQ(game.scene(), allow ? screens::prizeWheelOnboarding.name : screens::main.name);
    }
}

TEST(Onboarding, OnlyANewLoadingPictureReplacesTheStoredOne) {
    TestApp test;
    const auto download = [&](Reply reply) {
        test.http.answer("/loadingscreen/prod/", std::move(reply));
        downloadLoadingImage(test.app);
        test.wait();
        return test.files.read(loadingImageFile()).value_or("");
    };
    EXPECT_EQ(download(ok("first")), "first");
    EXPECT_EQ(download({.status = 404, .response = "missing"}), "first");
    EXPECT_EQ(download(offline()), "first");

    // The stored one is kept as it is, so the pictures made from it stay valid.
    const auto fileId = [&] {
        struct stat status = {};
        ::stat(test.files.path(loadingImageFile())->c_str(), &status);
        return status.st_ino;
    };
    const auto stored = fileId();
    EXPECT_EQ(download(ok("first")), "first");
    EXPECT_EQ(fileId(), stored);
    EXPECT_EQ(download(ok("second")), "second");
}

class Form final : public ScreenWith<ProfileFormParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override { view().text(params().values ? params().values->firstName : "", {}).at(100, 100); }
};

TEST(WebView, ClosingBringsBackTheFormThatItReplacedWithItsValues) {
    Game game;
    game.app.navigation.add<Form>(screens::createAccount);
    game.app.navigation.gotoScene(screens::main);
    game.app.navigation.showOverlay(screens::createAccount);
    showWebsitePageAndReturn(game.app, WebsitePage::PrivacyPolicy, "Privacy", ProfileFormValues{.firstName = "Sam"});
    game.wait(1s);
    game.tap("images/Close@3x.png");
    EXPECT_EQ(game.app.navigation.currentOverlay().name, screens::createAccount.name);
    const auto sightings = inspect(game.app.navigation.director().frontView());
    EXPECT_TRUE(findIf(sightings, [](const Sighting& it) { return it.label == "Sam"; }));
}

} // namespace
} // namespace pikora::test
