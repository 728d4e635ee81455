// The results and the leaderboard, which build their lists only a moment after they have opened.
#include "base/lists.h"
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "core/navigation.h"
#include "core/screens.h"

namespace pikora::bench {
namespace {

/// Opening the screen, the second in which it fills, and painting it; the wait for the server is left out.
double buildWithLists(Player& player, ScreenName screen) {
    Navigation& navigation = player.app().navigation;
    Times times(9);
    std::ranges::generate(times, [&] {
        navigation.removeScene(screen);
        player.rig().settle();
        const double opening = timeOf([&] { navigation.gotoScene(screen); });
        player.rig().settle();
        return opening + timeOf([&] {
                   player.app().loop.advanceBy(1s);
                   player.paint();
               });
    });
    return percentile(times, 0.5);
}

void measureScreen(Figures& figures, Player& player, const std::string& name, ScreenName screen) {
    player.run(concat("open ", screen.name, " live-slate"));
    player.run("wait 1500");
    figures.push_back({name + "-build", buildWithLists(player, screen), "ms", 16});
    player.run("wait 500");
    player.paint();
    figures.push_back({name + "-idle-frames", static_cast<double>(countOf(player.frames(5s))), "frames", 0});
    figures.push_back({name + "-frame-640", percentile(player.dragFrames({320, 950}, {320, 350}), 0.5), "ms",
                       smallDisplay().medianBudget});
}

} // namespace

void measureResults(Figures& figures) {
    Player player(smallDisplay());
    measureScreen(figures, player, "results", screens::results);
    measureScreen(figures, player, "leaderboard", screens::leaderboardOverlay);
}

} // namespace pikora::bench
