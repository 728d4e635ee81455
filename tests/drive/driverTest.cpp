/*
 * Tries the driver's step language on the whole app, run without a display, and then the tools
 * around it: the monkey, the supervisor and the damaging of replies. A fixture test draws on an
 * empty scene, gives the driver lines and looks for an `error` in each answer, while callbacks add
 * to `heard` in the order they come. Time is the rig's own and moves with `wait`, so a test can
 * stop one millisecond before something is due. The tests at the end do without the fixture.
 */
#include "drive/driver.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/screen.h"
#include "drive/monkey.h"
#include "drive/rig/failure.h"
#include "drive/rig/mutation.h"
#include "drive/supervisor.h"
#include "engine/director.h"
#include "engine/displayList.h"
#include "engine/mediaViews.h"
#include "engine/scrollView.h"
#include "engine/stage.h"
#include "engine/textField.h"
#include "platform/phone.h"
#include "support/tempFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace pikora::drive {
namespace {

// Steps such as `open empty` and `expect-screen empty` use only the end of this name; the monkey's
// check gives it in full.
constexpr ScreenId<> emptyScene{"scripts.phone_empty", Shown::AsScene};

class EmptyScene final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {}
};

/// The app on an empty scene, on which each test draws what it needs.
class DriverTest : public testing::Test {
protected:
    // The app has to be launched before a scene can be added to it, and the scene added before
    // `open` can find it.
    DriverTest() {
        rig.launch();
        rig.app().navigation.add<EmptyScene>(emptyScene);
        passes({"open empty"});
    }

    void passes(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            EXPECT_EQ(driver.run(line)["error"].text(), std::nullopt) << line;
    }

    // Any error will do, so a line listed here should have just one reason to fail.
    void fails(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            EXPECT_TRUE(driver.run(line)["error"].text()) << line;
    }

    // Looked up anew at each call, because the front view is another one after a change of scene.
    Group view() const { return rig.app().navigation.director().frontView(); }

    // What is heard is `report` and not the label, so that buttons with equal labels can be told
    // apart.
    void addButton(const Group& parent, const std::string& label, Point position, const std::string& report) {
        parent.text(label, {}).at(position).onPress([this, report] { heard.push_back(report); });
    }

    // Goes through the rig's network, where the faults set by `fault` steps apply. A reply is
    // heard as path, status and body, such as "/country 200 US", or as the path and "error".
    void request(const std::string& path) {
        const auto note = [this, path](const Reply& reply) {
            heard.push_back(reply.isError ? path + " error" : concat(path, ' ', reply.status, ' ', reply.response));
        };
        rig.network().send({.url = rig.host().serverUrl() + path, .headers = {{"Accept", "*/*"}}}, {view(), note});
    }

    using Texts = std::vector<std::string>;
    Texts heard;
    std::string programName = "drive_tests";
    // Qt keeps using these arguments for as long as its application lives, so they are declared
    // before it and outlive it. The rig and the driver come after Qt and are gone before it.
    std::array<char*, 2> argv = {programName.data(), nullptr};
    HeadlessQt qt = startQtWithoutDisplay(argv.data());
    test::TempFolder folder;
    Rig rig{{.dataFolder = folder.path(), .token = "demo"}, 1'798'300'000'000, Log([](std::string_view) {})};
    Driver driver{rig, folder.path()};
};

TEST_F(DriverTest, RefusesWhatItCannotRead) {
    // Covers unknown steps, numbers that are missing, negative, zero or too many, open quotes,
    // unknown names, and typing while no field has been chosen.
    fails({"dance", "wait", "wait soon", "wait -1", "wait 1 2", "tap \"open", "tap \"\\", "tap A 0", "tap-at 1",
           "fault / slow", "fault / reply 200", "rotate sideways", "open nowhere", "open empty no-such-contest",
           "type A", "field 1", "include missing.steps", "expect-header Accept", "refute-screen nowhere"});
    // Spaces, tabs and a carriage return around a step do no harm, and within quotes a `#` is
    // plain text.
    passes({"  wait\t0\r", R"(refute "a \"quoted\" # text")"});
}

// The count goes by height and not by the order of adding: 100, 600, 3000, so `PLAY 3` is the
// "far" one and must be scrolled to.
TEST_F(DriverTest, TapsCountFromTheTopAndScrollToTheirTarget) {
    const Group list = ScrollView::create(view(), {0, 0, 640, 1000}).content();
    addButton(list, "PLAY", {320, 3000}, "far");
    addButton(list, "PLAY", {320, 100}, "first");
    addButton(list, "PLAY", {320, 600}, "second");
    list.text("Hoops", {}).at(320, 200);
    // Lies beside the list at x 900, where no scrolling can bring it into reach.
    addButton(view(), "Aside", {900, 100}, "aside");

    // `tap-near` presses "second", 400 below Hoops, although "first" is only 100 above it.
    // `expect` is content with part of a text.
    passes({"tap PLAY", "tap PLAY 3", "tap-near PLAY Hoops", "expect PLA"});
    // A tap needs the whole label, so `PLA` finds nothing, while `refute` fails on a mere part
    // such as `Hoop`.
    fails({"tap PLA", "tap PLAY 4", "tap Aside", "refute Hoop", "expect Golf"});
    EXPECT_EQ(heard, (Texts{"first", "far", "second"}));
}

// With `maxWidth` the long text stays on one line, while with `width` it wraps. A line break in
// the text itself counts as well.
TEST_F(DriverTest, TellsATextOnOneLineFromOneOnMore) {
    const std::string longLine(300, 'm');
    view().text("Dana Okafor", {.size = 40}).setScale(0.5).at(320, 100);
    view().text("Long " + longLine, {.maxWidth = 200}).at(320, 200);
    view().text("Avery\nStone", {}).at(320, 300);
    view().text("Wrapped " + longLine, {.width = 200}).at(320, 500);

    passes({"expect-one-line Dana", "expect-one-line Long"});
    fails({"expect-one-line Avery", "expect-one-line Wrapped", "expect-one-line Golf"});
}

// "Logout" is at once the alert's title, its second button and a button on the screen. The first
// tap chooses index 1 and closes the alert, so the second reaches the screen.
TEST_F(DriverTest, AnAlertsButtonGoesBeforeItsTitleAndTheScreen) {
    addButton(view(), "Logout", {320, 50}, "screen");
    rig.app().dialogs.showAlert({.title = "Logout",
                                 .message = "Are you sure?",
                                 .buttons = {"No", "Logout"},
                                 .onChoice = {view(), [this](int index) { heard.push_back(concat(index)); }}});
    EXPECT_EQ(driver.run("dump")["alert"].dump(),
              R"({"title":"Logout","message":"Are you sure?","buttons":["No","Logout"]})");
    passes({"expect sure", "tap Logout", "refute sure", "tap Logout"});
    EXPECT_EQ(heard, (Texts{"1", "screen"}));
}

TEST_F(DriverTest, AnEffectTakesATapAsItWouldAFingers) {
    rig.app().navigation.showOverlay(emptyScene, {.effect = Effect::Fade, .time = 500ms});
    addButton(view(), "OK", {320, 500}, "ok");
    // The step itself passes although the fade, with 1 of its 500 ms left, swallows the tap. Only
    // `heard` tells the difference.
    passes({"wait 499", "tap OK"});
    EXPECT_TRUE(heard.empty());
    passes({"wait 1", "tap OK"});
    EXPECT_EQ(heard, Texts{"ok"});
}

TEST_F(DriverTest, TypesACharacterAtATime) {
    TextField::create(view(), {0, 100, 600, 80}).onInput([this](const FieldEvent& event) {
        if (event.phase == FieldEvent::Phase::Editing || event.phase == FieldEvent::Phase::Submitted)
            heard.push_back(event.text);
    });
    // The `ë` takes two bytes but is typed and deleted as one character. The last "Zo" heard comes
    // from `enter`, which submits the text.
    passes({"field 1", "type \"Zoë\"", "backspace", "enter", "expect-field 1 Zo"});
    EXPECT_EQ(heard, (Texts{"Z", "Zo", "Zoë", "Zo", "Zo"}));
}

TEST_F(DriverTest, APlaceholderIsATextUntilSomethingIsTyped) {
    TextField::create(view(), {0, 100, 600, 80}, {.placeholder = "Email"});
    // `type` needs a field that has been chosen, and here the tap on the placeholder does that.
    passes({"tap Email", "type a", "refute Email", "expect-field 1 a"});
}

TEST_F(DriverTest, RepliesKeepTheirOrderUnlessDelayed) {
    // Each later fault overrides the first one for its own paths: `/country` works again, and
    // `/tea` covers `/teapot` too, while `/other` stays offline.
    passes({"fault / offline", "fault /state delay 500", "fault /country none", "fault /tea reply 418 \"no tea\""});
    for (const char* path : {"/state", "/country", "/other", "/teapot"})
        request(path);
    // One millisecond before its delay is over `/state`, though sent first, is still missing, and
    // the other three have come in the order they were sent.
    passes({"wait 499"});
    EXPECT_EQ(heard, (Texts{"/country 200 US", "/other error", "/teapot 418 no tea"}));
    passes({"wait 1"});
    EXPECT_EQ(heard.back(), "/state 200 NJ");
}

// The numbers in the queries tell the replies apart, while one fault covers all six.
TEST_F(DriverTest, ShuffledRepliesOvertakeOneAnotherWithinTheirTime) {
    passes({"fault /state shuffle 3000"});
    Texts sent;
    for (int number = 1; number <= 6; ++number) {
        sent.push_back(concat("/state?n=", number, " 200 NJ"));
        request(concat("/state?n=", number));
    }
    passes({"wait 3000"});
    ASSERT_EQ(heard.size(), sent.size());
    EXPECT_NE(heard, sent);
    // `sent` is in sorted order already, as its numbers have one digit each; a tenth request would
    // sort before the second and break the comparison.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, sent);
}

TEST_F(DriverTest, ChecksWhatLeftTheAppSinceTheMark) {
    passes({"mark"});
    request("/state?a=1");
    request("/country");
    rig.app().phone.vibrate(40);
    // `/state` matches the request whatever its query, `*` stands for anything, and the case of a
    // header's name does not matter.
    passes({"expect-requests 2 * *", "expect-request GET /state?a=1", "expect-header accept */*",
            "expect-later-request GET /c*", "expect-outside vibrate 40"});
    // `/stat` fails because a path without a star must match whole. The later request for `/state`
    // fails because none follows the `/country` just matched.
    fails({"expect-later-request GET /state", "expect-request GET /stat", "expect-request POST /state",
           "expect-request GET /state body", "refute-request GET /state", "expect-requests 1 * *",
           "expect-header Accept text", "refute-header Accept", "expect-outside vibrate 50", "refute-outside vibrate"});
    // A dump hands over the calls noted so far and clears them, so the second one has none left to
    // show.
    EXPECT_EQ(driver.run("dump")["outside"].items().back().dump(), R"({"call":"vibrate","args":[40]})");
    EXPECT_EQ(driver.run("dump")["outside"], Json::array());
}

// Opening without a contest goes back to `sunday-slate` and must clear the stored answers and slip
// of the contest before, or they would pass for an entry in the new one.
TEST_F(DriverTest, OpenHandsOverAContestWithItsEntryAndMovesNoTime) {
    const ApplicationData& data = rig.app().data;
    passes({"open empty million-slate"});
    EXPECT_EQ(data.currentContest->id, "million-slate");
    EXPECT_TRUE(data.storedAnswers && data.betSlipID);
    passes({"open empty"});
    EXPECT_EQ(data.currentContest->id, "sunday-slate");
    EXPECT_FALSE(data.storedAnswers || data.betSlipID);
    EXPECT_EQ(rig.app().loop.now(), 0ms);
    // Ten seconds on, nothing left over from opening has led away from the scene.
    passes({"wait 10000", "expect-screen empty"});
}

// The picture is asked for before the restart, so the step can only fail if the list of missing
// art survived it. The clock goes on from 1,798,300,000 s by the 5 s waited.
TEST_F(DriverTest, ARestartKeepsTheClockTheSignInAndTheMissingArt) {
    view().image("images/noSuchPicture.png");
    passes({"wait 5000", "restart"});
    fails({"refute-missing-art"});
    EXPECT_EQ(rig.app().loop.epochSeconds(), 1'798'300'005);
    EXPECT_EQ(rig.app().data.userToken, "demo");
}

TEST_F(DriverTest, PaintsEachFrameAsTheWindowComposesIt) {
    // What slides as one is one picture, and what grows is drawn as zooming, in the frames that a window shows; a
    // second list at the same instant would have neither, and the frame check would never hold those to the whole
    // drawing.
    const Group card = view().group().at(300, 0);
    card.roundedRect({40, 200, 300, 200}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    card.text("4:59", {.font = "Oswald", .size = 70, .color = Color::black()}).at(190, 300);
    card.animate({.time = 500ms, .x = 0});
    view().image("images/home.png").at(320, 900).setScale(0.5F).animate({.time = 500ms, .scale = 1});
    // Must come before the wait, so that the frames drawn during it are checked.
    rig.checkFrames(folder.path() / "frames");
    // After 100 of 500 ms both the sliding card and the growing picture are still under way, so
    // one frame holds both kinds of item.
    passes({"wait 100"});
    const DisplayList& frame = rig.host().stage().frame();
    EXPECT_TRUE(std::ranges::any_of(
        frame, [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); }));
    EXPECT_TRUE(std::ranges::any_of(frame, &DrawItem::zooming));
}

TEST_F(DriverTest, PlaysAClipAndDrawsAPage) {
    const auto note = [this](const char* event) { return [this, event] { heard.emplace_back(event); }; };
    const auto video = VideoView::create(view(), {0, 0, 640, 360}, rig.app().media, "http://host/clip.mp4",
                                         {.onReady = note("ready"), .onEnded = note("ended")});
    video.player()->play();
    // The clip ends at 10,200 ms, so it is still playing here. The reply for the page has to be
    // set before the page is loaded.
    passes({"wait 10199", R"(fault /page reply 200 "<table width='100%' bgcolor='red' cellpadding='50'><tr><td>A")"});
    EXPECT_EQ(heard, Texts{"ready"});

    WebView::create(view(), {0, 0, 640, 1140}, rig.app().media, [](WebEvent) {}).load("http://host/page");
    passes({"wait 1", "shot pages/rules.png"});
    EXPECT_EQ(heard, (Texts{"ready", "ended"}));
    // The point lies in the red cell that fills the width of the page.
    EXPECT_EQ(QImage((folder.path() / "pages/rules.png").c_str()).pixelColor(320, 100), QColor(Qt::red));

    // A smaller copy keeps the picture's shape; it can never be made larger than the screen.
    passes({"shot pages/small.png 160"});
    const QImage full((folder.path() / "pages/rules.png").c_str());
    const QImage small((folder.path() / "pages/small.png").c_str());
    EXPECT_EQ(small.width(), 160);
    // The height is rounded to whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(small.height(), full.height() * 160.0 / full.width(), 1);
    // The copy is a quarter of the size, so this is the same point as (320, 100) in the full
    // picture.
    EXPECT_EQ(small.pixelColor(80, 25), QColor(Qt::red));
    fails({"shot pages/none.png 0", "shot pages/huge.png 100000"});
}

TEST_F(DriverTest, TheMonkeyEndsItsFlowWithTheCheckThatAStuckAppFails) {
    // Makes a new monkey with the same seed, lets it check up to 200 times and returns the last
    // line it noted before the Failure, or "none" if it never gave up.
    const auto failedCheck = [this]() -> std::string {
        std::string last;
        Monkey monkey(driver, 1, [&](const std::string& line) { last = line; });
        try {
            for (int step = 0; step < 200; ++step)
                monkey.checkNotStuck();
        } catch (const Failure&) {
            return last;
        }
        return "none";
    };
    App& app = rig.app();
    // Back is taken over by a function that does nothing, so it offers no way out. With nothing
    // drawn either, the flow ends on the blank screen.
    app.navigation.backFunc = {app, [] {}};
    EXPECT_EQ(failedCheck(), "refute-blank");

    // The text ends the blankness but does nothing when pressed, so now the complaint is that the
    // scene never changes.
    const Text exit = view().text("Exit", {}).at(320, 500);
    EXPECT_EQ(failedCheck(), "refute-screen scripts.phone_empty");

    constexpr ScreenId<> nextScene{"scripts.phone_next", Shown::AsScene};
    app.navigation.add<EmptyScene>(nextScene);
    // With a press that leads to another scene the same text is a way out. The new scene gets a
    // text of its own, or it would count as blank.
    exit.onPress([&] {
        app.navigation.gotoScene(nextScene);
        view().text("Out", {}).at(320, 500);
    });
    EXPECT_EQ(failedCheck(), "none");

    // Sets the indicator again every 100 ms, so waiting never sees the app come to rest.
    view().every(100ms, [&] { app.dialogs.setActivityIndicator(true); });
    passes({"wait 100"});
    EXPECT_EQ(failedCheck(), "refute-busy");
}

/// Holds a thread up on its way out, after Qt has stopped waiting for it.
struct SlowToGo {
    ~SlowToGo() { std::this_thread::sleep_for(100ms); }
};

// Qt ends its worker threads with the application, but lets each finish on its own. One still on its way out when the
// process exits meets the leak check there, which then fails a sound run now and then on a busy machine.
TEST(HeadlessQt, LeavesNoThreadOfItsOwnBehind) {
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto before = threads();
    std::string programName = "drive_tests";
    std::array<char*, 2> argv = {programName.data(), nullptr};
    HeadlessQt qt = startQtWithoutDisplay(argv.data());
    // A `thread_local` object is destroyed as its thread ends, so this worker needs 100 ms more
    // after its task is done. Counting straight after `reset` would still find it if nobody waited
    // for it.
    QThreadPool::globalInstance()->start([] { thread_local const SlowToGo last; });
    qt.reset();
    EXPECT_LE(threads(), before);
}

// The work runs in a process of its own, or the abort would end the tests too. Its notes must have
// got out as they were made, since nothing is flushed after an abort.
TEST(Supervisor, KeepsTheNotesOfWorkThatCrashes) {
    const Outcome outcome = supervise([](const NoteTaker& note) -> int {
        note("wait 1");
        note("back");
        std::abort();
    });
    EXPECT_EQ(outcome.notes, "wait 1\nback\n");
    EXPECT_TRUE(outcome.failure.starts_with("it crashed"));
}

TEST(Supervisor, RunsPiecesOfWorkSideBySideAndTellsHowEachEnded) {
    // Kept by number, because pieces that run side by side may end in any order.
    std::map<std::size_t, Outcome> outcomes;
    superviseEach(
        7, 3,
        [](std::size_t number, const NoteTaker& note) -> int {
            note(concat("wait ", number));
            if (number == 3)
                std::abort();
            // As a leak check at exit ends a process whose work went well.
            if (number == 5)
                std::atexit([] { _exit(1); });
            // `_exit` leaves at once, so no return value is ever reported. Piece 5 does report its
            // 0 and changes the exit code only afterwards, and the two failures are worded
            // differently for that reason.
            if (number == 6)
                _exit(3);
            return number == 1 ? 1 : 0;
        },
        [&](std::size_t number, Outcome outcome) { outcomes.emplace(number, std::move(outcome)); });
    ASSERT_EQ(outcomes.size(), 7U);
    for (std::size_t number = 0; number < 7; ++number)
        EXPECT_EQ(outcomes[number].notes, concat("wait ", number, '\n'));
    EXPECT_EQ(outcomes[1].failure, "it ended with code 1");
    EXPECT_TRUE(outcomes[3].failure.starts_with("it crashed"));
    EXPECT_EQ(outcomes[5].failure, "it ended with code 1 on its way out, after its work had returned 0");
    EXPECT_EQ(outcomes[6].failure, "it ended with code 3 before its work was done");
    // The joined text is empty only if none of the three has a failure.
    EXPECT_EQ(outcomes[0].failure + outcomes[2].failure + outcomes[4].failure, "");
}

// A path names members only and leaves out places in arrays, so `payload.parts.id` is listed once
// and damages the `id` of both parts. The `id` at the top and those in `payload` have paths of
// their own and stay whole.
TEST(Mutation, DamagesOneMemberWhereverTheReplyHoldsIt) {
    const std::string body = R"({"payload":[{"id":"a","parts":[{"id":1},{"id":2}]},{"id":"b"}],"id":"top"})";
    EXPECT_EQ(fieldPaths(body),
              (std::vector<std::string>{"payload", "payload.id", "payload.parts", "payload.parts.id", "id"}));
    EXPECT_EQ(fieldPaths("<html>"), std::vector<std::string>{});

    // Retyping turns the number 1 into the text "1", and the text "top" into a number. A path that
    // the reply lacks leaves the body as it was.
    const struct {
        std::string_view path;
        FieldDamage damage;
        std::string_view result;
    } cases[] = {
        {"payload.parts.id", FieldDamage::Missing, R"({"payload":[{"id":"a","parts":[{},{}]},{"id":"b"}],"id":"top"})"},
        {"payload.id", FieldDamage::Null,
         R"({"payload":[{"id":null,"parts":[{"id":1},{"id":2}]},{"id":null}],"id":"top"})"},
        {"payload.parts.id", FieldDamage::Retyped,
         R"({"payload":[{"id":"a","parts":[{"id":"1"},{"id":"2"}]},{"id":"b"}],"id":"top"})"},
        {"id", FieldDamage::Retyped, R"({"payload":[{"id":"a","parts":[{"id":1},{"id":2}]},{"id":"b"}],"id":7})"},
        {"payload.none", FieldDamage::Missing, body},
    };
    for (const auto& [path, damage, result] : cases)
        EXPECT_EQ(damagedField(body, path, damage), result) << path;
}

// A failing run can be repeated only if its seed gives the same damage again. The result must
// still parse and must differ from the body for each of the 20 seeds, with more than 10 different
// results among them.
TEST(Mutation, DamagesAReplyAlikeForOneSeed) {
    const std::string body = R"({"payload":[{"id":"a","prize":5},{"id":"b","prize":6}]})";
    std::set<std::string> results;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        EXPECT_EQ(mutated(body, seed), mutated(body, seed));
        EXPECT_TRUE(Json::parse(mutated(body, seed)));
        results.insert(mutated(body, seed));
    }
    EXPECT_FALSE(results.contains(body));
    EXPECT_GT(results.size(), 10U);
}

} // namespace
} // namespace pikora::drive
