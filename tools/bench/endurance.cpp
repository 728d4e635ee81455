// Long play: whether the memory, the display objects and the timers that the app holds level off, over trips from
// the lobby to a contest and back, and over an hour of play with a monkey that also breaks replies.
#include "bench/figures.h"
#include "bench/player.h"
#include "core/app.h"
#include "drive/monkey.h"
#include "engine/inspect.h"
#include "engine/stage.h"

#include <malloc.h>

namespace pikora::bench {
namespace {

constexpr int trips = 500;
/// Trips after which the caches are full and the lobby has its polls under way.
constexpr int warmTrips = 50;
constexpr Duration playTime = 60min;
constexpr Duration sampleEvery = 10min;
constexpr int stepsBetweenLooks = 50;
/// Memory that the allocator's own fragmentation may take over a long run.
constexpr double memoryGrowthBudget = 10;

struct Holdings {
    double megabytes = 0;
    std::size_t objects = 0;
    std::size_t timers = 0;
};

Holdings holdingsOf(Player& player) {
    malloc_trim(0);
    const Stage& stage = player.app().stage;
    std::size_t objects = 0;
    for (const Group& layer : {stage.background(), stage.scenes(), stage.system(), stage.offscreen()})
        objects += countObjects(layer);
    return {residentMegabytes(), objects, player.app().loop.taskCount()};
}

/// From the first look to the last, with every look in the remark. Only where every look sees the same lobby do the
/// counts have a budget: after a monkey's play, what the lobby holds depends on what it did.
void addGrowth(Figures& figures, const std::string& name, const std::vector<Holdings>& looks, bool isSameLobby) {
    std::string objects;
    std::string timers;
    std::string memory;
    for (const Holdings& look : looks) {
        objects += concat(objects.empty() ? "" : " ", look.objects);
        timers += concat(timers.empty() ? "" : " ", look.timers);
        memory += concat(memory.empty() ? "" : " ", std::lround(look.megabytes));
    }
    const Holdings& first = looks.front();
    const Holdings& last = looks.back();
    const auto growth = [](std::size_t from, std::size_t to) {
        return static_cast<double>(to) - static_cast<double>(from);
    };
    const auto countBudget = isSameLobby ? std::optional(0.0) : std::nullopt;
    figures.push_back({name + "-objects-growth", growth(first.objects, last.objects), "", countBudget, objects});
    figures.push_back({name + "-timers-growth", growth(first.timers, last.timers), "", countBudget, timers});
    figures.push_back({name + "-memory-growth", last.megabytes - first.megabytes, "MB", memoryGrowthBudget, memory});
}

/// Into a contest's picks with a real tap, and back to the lobby with the back key.
void trip(Player& player) {
    player.run(R"(tap-near "PLAY FOR FREE" "SUNDAY SLATE")");
    player.run("wait 1200");
    player.run("expect-screen lineupSelect");
    player.paint();
    player.run("back");
    player.run("wait 1200");
    player.run("expect-screen main");
    player.paint();
    // What the driver notes for its checks would grow without end and hide what the app keeps.
    player.rig().network().forgetSent();
    player.driver().outsideSinceDump.clear();
    player.driver().outsideSinceMark.clear();
}

/// The lobby as it stands once the network is sound again and its polls have gone round.
Holdings lookInLobby(Player& player) {
    player.run("fault / none");
    player.run("open main");
    player.run("wait 70000");
    player.paint();
    return holdingsOf(player);
}

} // namespace

void measureEndurance(Figures& figures) {
    {
        Player player(smallDisplay());
        std::vector<Holdings> looks;
        for (int done = 1; done <= trips; ++done) {
            trip(player);
            if (done >= warmTrips && done % warmTrips == 0)
                looks.push_back(holdingsOf(player));
        }
        addGrowth(figures, "trips", looks, true);
    }
    Player player(smallDisplay());
    drive::Monkey monkey(player.driver(), 1, [](const std::string&) {});
    std::vector<Holdings> looks;
    // A restart brings a new loop, whose own time starts again; the epoch goes on.
    const std::int64_t startMs = player.app().loop.epochMs();
    const auto played = [&] { return Duration(player.app().loop.epochMs() - startMs); };
    for (Duration nextLook = sampleEvery; played() < playTime;) {
        monkey.play(stepsBetweenLooks);
        if (played() >= nextLook) {
            looks.push_back(lookInLobby(player));
            nextLook += sampleEvery;
        }
    }
    addGrowth(figures, "hour", looks, false);
}

} // namespace pikora::bench
