/*
 * Builds the app on fakes that share one event loop, then gives its data and the keychain the same
 * token. Navigation needs a screen behind an id, so showing a blank scene registers it first, goes
 * there, and lets zero time pass for what is already due. Log lines pile up in a list that tests
 * search by substring.
 */
#include "support/testApp.h"

#include "core/config.h"
#include "core/screen.h"
#include "core/settings.h"

namespace pikora::test {
namespace {

struct BlankScreen final : Screen {
    using Screen::Screen;
    void create() override {}
};

} // namespace

// The members are built in the order of the header, not of this list: the log, renderer and text
// input must stand before the stage, and the stage before the app.
TestApp::TestApp(const TestOptions& options)
    : FakePlatform(loop),
      stage(loop, renderer, textInput, config::contentArea(options.device), config::contentArea(options.device)),
      app(loop, log, as(options.device, options.hasBridge), stage, withServer(operatorSettings(), server)) {
    data.activeServer = server;
    data.userToken = options.token;
    if (options.token)
        keychain.set("userToken", *options.token);
}

void TestApp::addBlankScreens(std::initializer_list<ScreenName> names) {
    for (const ScreenName& screen : names)
        app.navigation.add<BlankScreen>({screen.name, screen.shown});
}

void TestApp::showBlankScene(ScreenName name) {
    addBlankScreens({name});
    app.navigation.gotoScene(name);
    wait();
}

bool TestApp::logged(std::string_view piece) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return contains(line, piece); });
}

} // namespace pikora::test
