// The prize wheel: the frames of a spin, and the memory that its screen takes and leaves behind.
#include "bench/figures.h"
#include "bench/player.h"

#include <malloc.h>

namespace pikora::bench {
namespace {

/// Freed memory that the allocator holds on to would hide what a screen takes, and count as kept afterwards.
double megabytesInUse() {
    malloc_trim(0);
    return residentMegabytes();
}

Times spin(Player& player) {
    player.visit("prizeWheelRewards");
    player.run(R"(tap "USE FREE SPIN")");
    player.frames(1100ms);
    player.run(R"(tap "TAP TO SPIN")");
    return player.frames(4700ms);
}

void leave(Player& player) {
    player.run("tap-image images/home.png");
    player.frames(600ms);
}

} // namespace

void measureWheel(Figures& figures) {
    for (const Display& display : {smallDisplay(), largeDisplay()}) {
        Player player(display);
        const std::string name = concat("wheel-memory-", display.device.pixelWidth);
        const double before = megabytesInUse();
        const Times frames = spin(player);
        addFrames(figures, "spin", display, frames);
        // The spin is the one show of the game that must never drop a frame.
        figures.push_back({concat("spin-frame-", display.device.pixelWidth, "-worst"), std::ranges::max(frames), "ms",
                           display.p99Budget});
        figures.push_back({name, megabytesInUse() - before, "MB", 60});
        leave(player);
        // What is kept lies mostly in the painter's caches, which are bounded: more visits must not add to it.
        const double kept = megabytesInUse();
        figures.push_back({name + "-kept", kept - before, "MB"});
        for (int visit = 2; visit <= 5; ++visit) {
            player.visit("prizeWheelRewards");
            player.run(R"(tap "USE FREE SPIN")");
            player.frames(1100ms);
            leave(player);
        }
        figures.push_back({name + "-revisits", megabytesInUse() - kept, "MB", 2});
    }
}

} // namespace pikora::bench
