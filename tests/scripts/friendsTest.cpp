// What the demo's address book and its few friends cannot show: odd contacts, and a very long list.
#include "base/lists.h"
#include "base/text.h"
#include "core/navigation.h"
#include "engine/director.h"
#include "engine/inspect.h"
#include "scripts/registerScreens.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

// A whole app with a token and its real screens, but with a blank main screen, so that leaving for
// it brings no requests or texts of its own.
struct Game : TestApp {
    explicit Game(const platform::Device& phoneModel, bool hasBridge = true)
        : TestApp({.device = phoneModel, .token = "t1", .hasBridge = hasBridge}) {
        registerScreens(app.navigation);
        addBlankScreens({screens::main});
    }

    // The wait lets the change of scene and the requests it starts run their course. A shorter
    // time stops in the middle of them.
    void open(ScreenName screen, Duration time = 1s) {
        app.navigation.gotoScene(screen);
        wait(time);
    }

    // Returns a fresh list on each call. Pointers found in it last only as long as the caller
    // keeps that list.
    std::vector<Sighting> seen() const { return inspect(app.navigation.director().frontView()); }

    Lines texts() const {
        Lines labels;
        for (const Sighting& it : seen())
            if (it.kind == Sighting::Kind::Text)
                labels.push_back(it.label);
        return labels;
    }
};

TEST(FriendsScreens, OnlyAndroidSendsTheNumbersOfContactsWithoutAName) {
    for (const platform::Device& device : {android, iphone}) {
        Game game(device);
        // Both sources are filled for both devices, but Kim's number is doubled in the phone's
        // address book alone. The doubled number in the iPhone's request therefore shows which
        // source was read.
        game.bridge.contacts = {{{"Kim", "555-0111"}, {"", "555-0112"}}};
        game.phone.addressBook = {{{"Kim", {"555-0111", "555-0111"}}, {"", {"555-0112"}}}};
        game.open(screens::friendsAdd);

        const auto sent = game.http.sent("/qna/suggestFriends");
        ASSERT_EQ(sent.size(), 1U);
        // Dashes are stripped on both. Android sends the nameless contact too, and first; the
        // iPhone drops it and keeps the repeat.
        EXPECT_EQ(sent[0].body,
                  device.isAndroid() ? R"({"phones":["5550112","5550111"]})" : R"({"phones":["5550111","5550111"]})");
        // Names and numbers from the address book must stay out of the log.
        EXPECT_FALSE(game.logged("Kim") || game.logged("0111"));
    }
}

TEST(FriendsScreens, AnImportThatCannotReadAlertsUnlessTheUserHasLeft) {
    const struct {
        bool hasBridge;
        bool leaves;
    } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& [hasBridge, leaves] : cases) {
        Game game(android, hasBridge);
        // After 100 ms the import is still running, so the busy sign can be seen. No contacts were
        // given to the bridge, which is why the import then fails.
        game.open(screens::friendsAdd, 100ms);
        EXPECT_TRUE(game.dialogs.busy);
        if (leaves)
            game.open(screens::main);
        game.wait(1s);
        // The busy sign has to go even when the user has left, or it would block the next screen.
        // Just the alert is held back then.
        EXPECT_FALSE(game.dialogs.busy);
        EXPECT_EQ(game.dialogs.alerts.size(), leaves ? 0U : 1U);
    }
}

// An address book and the server keep a name as it was typed, line breaks and all.
TEST(FriendsScreens, ANameIsShownOnOneLineAndSentAsItCame) {
    // The first check covers every text on the screen, so a break in a label that nobody listed
    // fails as well.
    const auto expectOneLine = [](const Lines& texts, std::initializer_list<std::string_view> names) {
        EXPECT_TRUE(std::ranges::none_of(texts, [](const std::string& text) { return contains(text, "\n"); }));
        for (const std::string_view name : names)
            EXPECT_TRUE(std::ranges::find(texts, name) != texts.end()) << name;
    };
    Game game(android);
    // The contact and the suggestion below belong together by number: 555-0114 without its dash is
    // 5550114.
    game.bridge.contacts = {{{"Dana Okafor\nWork", "555-0114"}}};
    game.http.answer("/qna/suggestFriends", R"({"status": "success",
        "suggestedFriends": [{"username": "Dana\r\nO", "uuid": "d1", "phone": "5550114"}]})");
    game.open(screens::friendsAdd);
    expectOneLine(game.texts(), {"Dana O", "Dana Okafor Work"});

    const auto sightings = game.seen();
    // An image is found by its file name. The result points into sightings, which therefore has to
    // be a named variable that outlives the taps.
    const Sighting* add = findIf(sightings, [](const Sighting& it) { return it.label == "images/iconAdd@3x.png"; });
    ASSERT_TRUE(add);
    game.stage.touchDown(add->frame.center());
    game.stage.touchUp(add->frame.center());
    game.wait(1s);
    const auto sent = game.http.sent("/qna/addFriends");
    ASSERT_EQ(sent.size(), 1U);
    // In a raw string the backslash and the n are two characters, which is how JSON writes a line
    // break. The request thus carries the name unchanged, though the screen showed a space.
    EXPECT_TRUE(contains(sent[0].body, R"("displayName":"Dana Okafor\nWork")")) << sent[0].body;

    game.data.friendsInfo.friends = {{{"d1", "Dana\nO", "Dana Okafor\nWork"}, 10},
                                     {{"a1", "Avery\nS", "Avery\nStone"}, 30},
                                     {{"b1", "Blake\nR", {}}, 20},
                                     {{"c1", "Casey\nLin", {}}, 5}};
    game.open(screens::friendsList);
    expectOneLine(game.texts(), {"Dana O", "Dana Okafor Work", "Avery S"});

    // The first three stand on the podium, the fourth in a row under it.
    LeaderboardData boards;
    // Rank 2 has a carriage return with its line feed; the pair must become one space, not two.
    for (const auto& [rank, name] : {std::pair{1, "Avery\nS"}, {2, "Blake\r\nR"}, {3, "Dana\nO"}, {4, "Casey\nLin"}})
        boards.winningsLeaderboard.allTime.push_back({.userName = name, .urlId = concat("u", rank), .rank = rank});
    game.data.leaderboardData = boards;
    game.open(screens::leaderboardOverlay);
    expectOneLine(game.texts(), {"Avery S", "Blake R", "Dana O", "Casey Lin"});
}

// Each corner of the list's title takes a thumb in 35 % of the screen's width by 10 % of its height.
TEST(FriendsScreens, TheContactsIconTakesATapAnywhereInItsCorner) {
    const struct {
        const platform::Device* device;
        bool inside;
    } cases[] = {{&android, true}, {&android, false}, {&ipad, true}, {&ipad, false}};
    for (const auto& [device, inside] : cases) {
        Game game(*device);
        game.open(screens::friendsList);
        const std::vector<Sighting> seen = game.seen();
        const Sighting* icon = findIf(seen, [](const Sighting& it) { return it.label == "images/contacts@3x.png"; });
        ASSERT_TRUE(icon);
        const Size screen = game.stage.visible().size();
        // Two points within the edge or two points past it pin the corner's size from both sides.
        // On a screen 400 wide, half of 35 % is 70, so the finger lands 68 or 72 to the right of
        // the icon's centre.
        const float nudge = inside ? -2 : 2;
        const Point finger =
            icon->frame.center() + Point{screen.width * 0.35F / 2 + nudge, screen.height * 0.1F / 2 + nudge};
        game.stage.touchDown(finger);
        game.stage.touchUp(finger);
        game.wait(1s);
        // A tap inside opens the page for adding friends; one just outside leaves the list in
        // front.
        EXPECT_EQ(game.app.navigation.currentScene().name, (inside ? screens::friendsAdd : screens::friendsList).name)
            << device->model << " at " << finger.x << ", " << finger.y;
    }
}

TEST(FriendsScreens, ALongListFetchesThePicturesOfOnlyTheRowsNearTheWindow) {
    Game game(android);
    game.data.imageServer = server + "/avatar/";
    // The points fall from 1000 to 1, so p0 heads the list and p999 ends it.
    for (int index = 0; index < 1000; ++index)
        game.data.friendsInfo.friends.push_back({{concat("p", index), "Player", {}, true}, 1000 - index});
    game.open(screens::friendsList);
    EXPECT_EQ(game.http.count("/avatar/p0?"), 1);
    EXPECT_LT(game.http.count("/avatar/"), 30);

    // The distance is far more than the list is long, so the glide has to stop at the last row.
    game.stage.wheel(game.stage.visible().center(), {0, 1e6F});
    game.wait(2s);
    EXPECT_EQ(game.http.count("/avatar/p999?"), 1);
    // The glide draws the few windows that it stops at on its way, and skips the rest.
    EXPECT_LT(game.http.count("/avatar/"), 300);
}

} // namespace
} // namespace pikora::test
