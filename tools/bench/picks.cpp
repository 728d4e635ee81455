// The pick screens: building each kind, dragging the win-by slider, and swiping a page.
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "core/screens.h"
#include "drive/rig/failure.h"

namespace pikora::bench {
namespace {

// The kind ends up in the figure's name or remark; the contest is what the screen is opened with.
struct Sample {
    std::string_view kind;
    ScreenName screen;
    std::string_view contest;
};

// Has a name of its own because the slider is measured on this kind alone, while swipes and builds
// go through the whole table.
constexpr Sample standard{"standard", screens::lineupSelect, "sunday-slate"};
constexpr Sample samples[] = {
    standard,
    {"free-form", screens::lineupSelectMC, "thursday-props"},
    {"hybrid", screens::lineupSelectMC, "monday-hybrid"},
    {"themed", screens::lineupSelectMC, "awards-night"},
    {"show", screens::lineupSelectHV, "hidden-voice"},
};

void open(Player& player, const Sample& sample) {
    player.visit(concat(sample.screen.name, " ", sample.contest));
}

/// Across most of the screen at this height, and back.
double dragFrame(Player& player, float y) {
    // The median, so a few slow frames in the drag do not move the figure.
    return percentile(player.dragFrames({560, y}, {80, y}), 0.5);
}

// Finds the slider by its hand picture, so the drag follows it if the layout moves. The screen
// must already be open; if the picture is not there, the run fails instead of timing a drag that
// misses the slider.
float sliderHeight(Player& player) {
    for (const Sighting& picture : player.rig().onScreen(Sighting::Kind::Picture)) {
        if (picture.label == "images/contestEnterDragHand@3x.png")
            return picture.frame.centerY();
    }
    drive::fail("the win-by slider is not on screen");
}

void measureDrags(Figures& figures, const Display& display) {
    constexpr float pageMiddle = 520;
    Player player(display);
    open(player, standard);
    figures.push_back({concat("picks-slider-frame-", display.device.pixelWidth),
                       dragFrame(player, sliderHeight(player)), "ms", display.medianBudget});

    // Starts at 0 and keeps the highest median, so the budget is held against the slowest kind.
    // With 4 ms for standard, 6 for hybrid and 5 for the rest, the figure is 6 with "hybrid" as
    // its remark.
    Worst swipe{{concat("picks-swipe-frame-", display.device.pixelWidth), 0, "ms", display.medianBudget}};
    for (const Sample& sample : samples) {
        open(player, sample);
        swipe.add(dragFrame(player, pageMiddle), sample.kind);
    }
    figures.push_back(swipe.figure);
}

} // namespace

// Drags are measured on both displays, builds on the small one only.
void measurePicks(Figures& figures) {
    for (const Display& display : {smallDisplay(), largeDisplay()})
        measureDrags(figures, display);

    Player player(smallDisplay());
    for (const Sample& sample : samples) {
        // The visit comes before the timing, so that each kind is built with its own contest:
        // three of them share one screen and differ only in that.
        open(player, sample);
        figures.push_back({concat("picks-build-", sample.kind), player.warmBuildTime(sample.screen), "ms", 16});
    }
}

} // namespace pikora::bench
