/*
 * Runs the desktop host on fake platform parts and works it as a user would, by pressing texts
 * found on the stage's system layer. The fixture lends the host the loop and folder of its Qt base
 * class; each test then reads what the fakes and its own listeners recorded. Building a second
 * host on the same folder and keychain shows what outlives a restart.
 */
#include "desktop/host/host.h"

#include "base/lists.h"
#include "core/app.h"
#include "desktop/host/shell.h"
#include "desktop/qtTest.h"
#include "engine/inspect.h"
#include "engine/stage.h"
#include "support/fakePlatform.h"
#include "support/fakeStage.h"

namespace pikora::desktop {
namespace {

struct FakeShell final : Shell {
    std::string clipboard;
    std::optional<std::filesystem::path> chosen;

    void openLink(const std::string&) override {}
    void copy(const std::string& text, const std::optional<std::filesystem::path>&) override { clipboard = text; }
    // The listener is called before the picker returns, with what `chosen` holds at that moment,
    // so a test sets it before the tap that asks.
    void choosePicture(PathListener onChosen) override { onChosen(chosen); }
    void chooseWhereToSave(const std::string&, PathListener onChosen) override { onChosen(chosen); }
    void sendToBackground() override {}
};

/// The phone without the game started on it.
class HostTest : public test::QtTest {
protected:
    HostTest() { switchOn(); }

    void switchOn() {
        host.reset();
        // `wrapHttp` serves only to get hold of the host's own Http: the comma expression stores
        // its address in `http` and then returns null. Each new host sets the pointer anew.
        host.emplace(Options{.dataFolder = folder.path(), .link = "pikora://wheel"},
                     HostParts{.loop = loop,
                               .keychain = keychain,
                               .textInput = textInput,
                               .media = media,
                               .shell = shell,
                               .wrapHttp = [this](platform::Http& real) { return http = &real, nullptr; }});
    }

    // Takes the first text whose whole label matches. The failed assertion leaves only this
    // helper, so the test itself runs on.
    void tap(const std::string& label) {
        const auto seen = inspect(host->stage().system());
        const Sighting* text = findIf(seen, [&](const Sighting& one) { return one.label == label; });
        ASSERT_TRUE(text) << label;
        host->stage().touchDown(text->frame.center());
        host->stage().touchUp(text->frame.center());
        loop.settle();
    }

    App& app() { return host->app(); }

    test::FakeKeychain keychain;
    test::FakeTextInput textInput;
    test::FakeMedia media;
    FakeShell shell;
    platform::Http* http = nullptr;
    // Declared after the fakes, so that it is destroyed before them.
    std::optional<Host> host;
};

// The two equal Logout alerts yield one answer between them: the first back records 1, which is
// "No", and the second records nothing. The update alert is still there to be tapped, which
// records 0.
TEST_F(HostTest, ShowsAlertsInTurnAndBackNeverAgreesToOne) {
    std::vector<int> choices;
    const Callback<int> record(lifetime, [&](int choice) { choices.push_back(choice); });
    const Alert logout{"Logout", "Sure?", {"Yes", "No"}, record};
    app().dialogs.showAlert(logout);
    app().dialogs.showAlert(logout);
    app().dialogs.showAlert({"Update", "A new version is out.", {"Go to store"}, record});

    host->pressBack();
    host->pressBack();
    EXPECT_EQ(choices, std::vector{1});
    tap("Go to store");
    EXPECT_EQ(choices, (std::vector{1, 0}));
    EXPECT_FALSE(host->alert());
}

// The first refusal answers both waiting callers, and the third call must ask again. After "Allow"
// the new host answers the fourth call without a tap.
TEST_F(HostTest, OnePromptAnswersAllWhoAskAndOnlyAGrantIsRemembered) {
    std::vector<bool> fixes;
    const auto track = [&] {
        app().phone.trackLocation({lifetime, [&](std::optional<Position> fix) { fixes.push_back(fix.has_value()); }});
        loop.settle();
    };
    track();
    track();
    tap("Don't Allow");
    track();
    tap("Allow");
    switchOn();
    track();
    EXPECT_EQ(fixes, (std::vector{false, false, true, true}));
    EXPECT_FALSE(app().dialogs.isGranted(Permission::Contacts));
}

TEST_F(HostTest, TheShareSheetCopiesTheTextAndSavesTheCard) {
    app().qrxlibrary->shareAction("Join me", "https://example.com/");
    tap("Copy");
    EXPECT_EQ(shell.clipboard, "Join me\nhttps://example.com/");

    const File card("card.png", Folder::Temporary);
    app().files.write(card, "the card");
    shell.chosen = folder.path() / "saved.png";
    app().qrxlibrary->shareImage("I won", *app().files.path(card));
    tap("Save");
    EXPECT_EQ(platform::readWhole(*shell.chosen), "the card");
}

// Four calls give two answers: only the first asks for a link that is still pending, and the last
// waits for the code.
TEST_F(HostTest, TheBridgeHandsOverAPendingLinkOnceAndTheDemoServersCode) {
    std::vector<std::string> answers;
    const Callback<const Json&> record(lifetime, [&](const Json& answer) { answers.push_back(answer.dump()); });
    for (const char* method : {"getAFDPAppsFlyer", "resetAFDPAppsFlyer", "getAFDPAppsFlyer", "startSMSCodeReceiver"})
        app().qrxlibrary->notifyNativeMethod(method, {}, record);

    http->send({host->serverUrl() + "/requestSmsCode",
                "POST",
                {{"Content-Type", "application/json"}},
                R"({"phoneNumber":"2015550199"})"},
               {});
    ASSERT_TRUE(waitUntil([&] { return host->requestsUnderWay() == 0; }));
    // The request is over by now, but the code is due on the loop's clock, which has to be moved
    // on by hand.
    loop.advanceBy(3s);
    EXPECT_EQ(answers, (test::Lines{R"({"af_dp":"pikora://wheel"})", R"({"smsCode":"123456"})"}));
}

} // namespace
} // namespace pikora::desktop
