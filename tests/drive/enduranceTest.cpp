#include "core/app.h"
#include "drive/driver.h"
#include "engine/inspect.h"
#include "engine/stage.h"
#include "support/tempFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace pikora::drive {
namespace {

struct Holdings {
    std::size_t objects = 0;
    std::size_t timers = 0;
};

/// The polls that happen to be waiting for their replies when one looks.
constexpr std::size_t timersInFlight = 5;

// A player goes into contests and back all day; whatever a visit leaves behind piles up until the phone gives out.
TEST(Endurance, TripsToAContestAndBackLeaveNothingBehind) {
    std::string programName = "drive_tests";
    std::array<char*, 2> argv = {programName.data(), nullptr};
    const auto qt = startQtWithoutDisplay(argv.data());
    const test::TempFolder folder;
    Rig rig{{.dataFolder = folder.path(), .token = "demo"}, 1'798'300'000'000, Log([](std::string_view) {})};
    Driver driver{rig, folder.path()};
    rig.launch();
    const auto run = [&](std::string_view line) { ASSERT_EQ(driver.run(line)["error"].text(), std::nullopt) << line; };
    const auto trip = [&] {
        for (const auto* line :
             {R"(tap-near "PLAY FOR FREE" "SUNDAY SLATE")", "wait 1200", "expect-screen lineupSelect", "paint", "back",
              "wait 1200", "expect-screen main", "paint"})
            run(line);
    };
    const auto holdings = [&] {
        const Stage& stage = rig.app().stage;
        std::size_t objects = 0;
        for (const Group& layer : {stage.background(), stage.scenes(), stage.system(), stage.offscreen()})
            objects += countObjects(layer);
        return Holdings{objects, rig.app().loop.taskCount()};
    };

    run("wait 8000");
    for (int count = 0; count < 3; ++count)
        trip();
    const Holdings settled = holdings();
    for (int count = 0; count < 20; ++count)
        trip();
    const Holdings later = holdings();
    EXPECT_LE(later.objects, settled.objects);
    EXPECT_LE(later.timers, settled.timers + timersInFlight);
}

} // namespace
} // namespace pikora::drive
