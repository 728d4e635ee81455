// Scrolling the lobby, rebuilding its list, and keeping still under a screen that covers it.
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screenCalls.h"

namespace pikora::bench {
namespace {

/// Every frame of the motion, the first pass through the list among them, where each tile is seen for the first time.
Times scrollFrames(const Display& display) {
    Player player(display);
    Times times;
    for (int pass = 0; pass < 5; ++pass)
        std::ranges::copy(player.dragFrames({320, 950}, {320, 250}), std::back_inserter(times));
    return times;
}

/// With `count` contests on the list: copies of the demo's open ones, under ids of their own.
double rebuild(Player& player, const ContestList& samples, std::size_t count) {
    ContestList& contests = player.app().data.contestJSON.emplace();
    while (contests.size() < count) {
        contests.push_back(std::make_shared<Contest>(*samples[contests.size() % samples.size()]));
        contests.back()->id += std::to_string(contests.size());
    }
    Times times(21);
    std::ranges::generate(times, [&] {
        return timeOf([&] {
            player.app().screenCalls.createGameArea();
            player.app().loop.settle();
        });
    });
    return percentile(times, 0.5);
}

/// The frames drawn while a screen without motion covers the lobby, whose glows and clocks go on beneath it.
double coveredFrames() {
    Player player(smallDisplay());
    player.visit("faq");
    player.frames(1s);
    return static_cast<double>(player.frames(10s).size());
}

} // namespace

void measureLobby(Figures& figures) {
    for (const Display& display : {smallDisplay(), largeDisplay()}) {
        const Times times = scrollFrames(display);
        addFrames(figures, "lobby", display, times);
        figures.push_back({concat("lobby-frame-", display.device.pixelWidth, "-worst"), std::ranges::max(times), "ms",
                           display.p99Budget});
    }

    figures.push_back({"lobby-covered-frames", coveredFrames(), "frames", 0});

    Player player(smallDisplay());
    ContestList open = player.app().data.contestJSON.value_or(ContestList());
    std::erase_if(open, [](const ContestPtr& contest) { return contest->state != ContestState::Open; });
    figures.push_back({"lobby-rebuild", rebuild(player, open, 20), "ms", 8});
    figures.push_back({"lobby-rebuild-100", rebuild(player, open, 100), "ms", 8 * 5});
    figures.push_back({"lobby-rebuild-500", rebuild(player, open, 500), "ms", 8 * 25});
}

} // namespace pikora::bench
