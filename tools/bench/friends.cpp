// Importing a large address book, and scrolling a long list of friends.
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screenCalls.h"

#include <fstream>

namespace pikora::bench {
namespace {

constexpr int friendCount = 1000;

/// From reading the address book to the list of suggestions. The reply is ready-made, so that the server's time
/// does not count.
double importTime(const Display& display, int count) {
    Json book = Json::array();
    Json players = Json::array();
    for (int index = 0; index < count; ++index) {
        const std::string line = zeroPadded(index % 10'000, 4);
        const int area = 201 + index / 10'000;
        book.push(Json::object(
            {{"name", concat("Contact ", index * 7919 % count)}, {"number", concat("(", area, ") 555-", line)}}));
        if (index % 10 == 0)
            players.push(Json::object({{"username", "Player" + line}, {"phone", concat("+1", area, "555", line)}}));
    }
    const Json reply = Json::object({{"status", "success"}, {"suggestedFriends", players}});

    Player player(display);
    std::ofstream(player.dataFolder() / "contacts.json") << book.dump();
    player.rig().network().setFault("/qna/suggestFriends",
                                    {.kind = drive::Fault::Kind::Reply, .status = 200, .body = reply.dump()});
    player.visit("friendsAdd");
    player.run(R"(tap "IMPORT CONTACTS")");
    player.run("tap Allow");
    player.run("wait 1000");

    // With the permission given, each opening imports by itself.
    Times times(7);
    std::ranges::generate(times, [&] {
        player.run("open friendsAdd");
        const double time = timeOf([&] { player.rig().wait(550ms); });
        player.run("wait 300");
        player.run(R"(expect "Contact 0")");
        return time;
    });
    return percentile(times, 0.5);
}

/// Each drag lets the list coast on, so that rows which have not been drawn yet keep coming.
double scrollFrame(const Display& display) {
    Player player(display);
    player.visit("friendsList");
    auto& friends = player.app().data.friendsInfo.friends;
    for (int index = 0; index < friendCount; ++index)
        friends.push_back({{concat(index), concat("Player", index), concat("Contact ", index)}, index});
    player.app().screenCalls.populateFriendsScroller();

    Times times;
    for (int pass = 0; pass < 5; ++pass) {
        std::ranges::copy(player.dragFrames({320, 950}, {320, 250}), std::back_inserter(times));
        player.rig().drag({320, 950}, {320, 250}, 150ms);
        std::ranges::copy(player.frames(1s), std::back_inserter(times));
    }
    return percentile(times, 0.5);
}

} // namespace

void measureFriends(Figures& figures) {
    const Display android = smallDisplay();
    figures.push_back({"contacts-import-android", importTime(android, 5000), "ms", 50});
    figures.push_back({"contacts-import-ios", importTime(largeDisplay(), 5000), "ms", 50});
    figures.push_back({"contacts-import-20000", importTime(android, 20'000), "ms", 50 * 4});
    for (const Display& display : {smallDisplay(), largeDisplay()})
        figures.push_back(
            {concat("friends-frame-", display.device.pixelWidth), scrollFrame(display), "ms", display.medianBudget});
}

} // namespace pikora::bench
