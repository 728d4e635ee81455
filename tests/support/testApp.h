// An App on a fake phone and on virtual time, with the phone's parts beside it:
//
//     TestApp test({.token = "t1"});
//     test.http.answer("/qna/userInfo", R"({"urlId": "u1"})");
//     test.app.account.retrieveUserInfo();
//     test.wait();
//
// It has not been started, so nothing polls until a test calls app.start().
#pragma once

#include "core/app.h"
#include "core/applicationData.h"
#include "core/screenId.h"
#include "engine/stage.h"
#include "support/fakePlatform.h"
#include "support/fakeStage.h"

namespace pikora::test {

/// Every outside service lies under this URL, as withServer() lays them out.
inline const std::string server = "http://server.test";
constexpr std::int64_t startEpochSeconds = 1'700'000'000;

struct TestOptions {
    platform::Device device = android;
    /// The user is signed in with it, now and at a start.
    std::optional<std::string> token;
    bool hasBridge = true;
};

/// Comes before the fake phone, which is made with it.
struct TestClock {
    EventLoop loop{startEpochSeconds * 1000};
};

struct TestApp : TestClock, FakePlatform {
    explicit TestApp(const TestOptions& options = {});

    /// Lets time pass. With none, it delivers the replies that have no delay, and those that they lead to.
    void wait(Duration time = 0ms) { loop.advanceBy(time); }
    /// Puts an empty screen behind each id, so that the app can go there.
    void addBlankScreens(std::initializer_list<ScreenName> names);
    /// The same for one scene, which becomes the current one.
    void showBlankScene(ScreenName name);
    bool logged(std::string_view piece) const;

    Lines logLines;
    Log log{[this](std::string_view line) { logLines.emplace_back(line); }};
    FakeRenderer renderer{files};
    FakeTextInput textInput;
    Stage stage;
    App app;
    ApplicationData& data = app.data;
};

} // namespace pikora::test
