// Every screen in turn: what it costs to build, to keep and to move.
#include "core/screens.h"
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "core/navigation.h"
#include "engine/stage.h"

namespace pikora::bench {
namespace {

/// The frames of dragging what the screen has to drag, along both axes.
Times dragAround(Player& player) {
    Times times;
    const Rect visible = player.app().stage.visible();
    for (const Sighting& draggable : player.rig().onScreen(Sighting::Kind::Draggable)) {
        const Rect area = draggable.frame.intersected(visible);
        if (area.empty())
            continue;
        for (const Times& drag : {player.dragFrames(area.at(0.5F, 0.9F), area.at(0.5F, 0.1F)),
                                  player.dragFrames(area.at(0.8F, 0.5F), area.at(0.2F, 0.5F))})
            times.insert(times.end(), drag.begin(), drag.end());
    }
    return times;
}

/// The frames of going from the lobby to the screen and back, with each kind of effect.
Times changeAround(Player& player, ScreenName screen) {
    Times times;
    Navigation& navigation = player.app().navigation;
    player.visit(screen.name);
    for (const Effect effect : {Effect::SlideLeft, Effect::FromBottom, Effect::CrossFade}) {
        for (const ScreenName target : {ScreenName(screens::main), screen}) {
            navigation.gotoScene(target, {effect});
            // The frame in which the change starts leaves the rest of its time to the loop, as every frame does.
            const double start = timeOf([&] { player.paint(); });
            player.idle(std::chrono::duration<double, std::milli>(Animator::frameTime).count() - start);
            std::ranges::copy(player.frames(defaultTransitionTime + 50ms), std::back_inserter(times));
        }
    }
    return times;
}

} // namespace

void measureMemory(Figures& figures) {
    Player player(smallDisplay());
    figures.push_back({"memory-lobby", residentMegabytes(), "MB", 100});
    for (const ScreenName screen : player.app().navigation.screens())
        player.visit(screen.name);
    figures.push_back({"memory-every-screen", residentMegabytes(), "MB", 200});
}

void measureBuilds(Figures& figures) {
    Worst first{{"build-first", 0, "ms", 100}};
    Worst warm{{"build-warm", 0, "ms", 16}};
    Player player(smallDisplay());
    for (const ScreenName screen : player.app().navigation.screens()) {
        player.run(concat("open ", screen.name));
        first.add(player.buildTime(screen), screen.name);
        player.visit(screen.name);
        warm.add(player.warmBuildTime(screen), screen.name);
    }
    figures.insert(figures.end(), {first.figure, warm.figure});
}

void measureMotion(Figures& figures) {
    for (const Display& display : {smallDisplay(), largeDisplay()}) {
        Player player(display);
        Worst median{{concat("drag-frame-", display.device.pixelWidth), 0, "ms", display.medianBudget}};
        Times all;
        for (const ScreenName screen : player.app().navigation.screens()) {
            player.visit(screen.name);
            if (const Times times = dragAround(player); !times.empty()) {
                median.add(percentile(times, 0.5), screen.name);
                all.insert(all.end(), times.begin(), times.end());
            }
        }
        figures.push_back(median.figure);
        figures.push_back({median.figure.name + "-p99", percentile(all, 0.99), "ms", display.p99Budget});
        addFrames(figures, "change", display, changeAround(player, screens::leaderboardOverlay));
    }
}

} // namespace pikora::bench
