// Every screen of the game, built and drawn on each kind of phone: a screen that asks for a picture the build does not
// make, draws nothing, or trips the sanitizers fails here, even when no road of the game leads to it yet.
#include "drive/driver.h"

#include "core/app.h"
#include "core/navigation.h"
#include "desktop/host/options.h"
#include "support/tempFolder.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace pikora::drive {
namespace {

class EveryScreen : public testing::TestWithParam<const char*> {
protected:
    std::string programName = "drive_tests";
    std::array<char*, 2> argv = {programName.data(), nullptr};
    HeadlessQt qt = startQtWithoutDisplay(argv.data());
};

TEST_P(EveryScreen, IsDrawnWithAllItsArt) {
    test::TempFolder folder;
    desktop::Options options{.dataFolder = folder.path(), .token = "demo"};
    options.device = *desktop::deviceNamed(GetParam());
    Rig rig(options, 1'798'300'000'000, Log([](std::string_view) {}));
    rig.launch();
    Driver driver{rig, folder.path()};

    const std::vector<ScreenName> screens = rig.app().navigation.screens();
    EXPECT_EQ(screens.size(), 103U);
    for (const ScreenName screen : screens) {
        // Long enough for the entrance effects, the first replies and the pictures that they name.
        for (const std::string& line : {"open " + std::string(screen.name), std::string("wait 1500"),
                                        std::string("paint"), std::string("refute-blank")})
            EXPECT_EQ(driver.run(line)["error"].text(), std::nullopt) << screen.name << ": " << line;
        const std::set<std::string> missing = rig.missingArt();
        ASSERT_TRUE(missing.empty()) << screen.name << " asked for " << *missing.begin();
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachDevice, EveryScreen, testing::Values("android", "iphone", "ipad", "simulator"));

} // namespace
} // namespace pikora::drive
