/*
 * Drives a signed-in app without a window and measures what its frames and screen builds cost. The
 * constructor launches a rig in a temporary folder and waits for the main screen; after that,
 * script commands go through the driver, while builds and frames reach into the app directly.
 * Timed work ends in paint(), which draws onto one lasting canvas, and settling and idle work stay
 * outside the stopwatch. Percentiles of the collected times become figures with budgets.
 */
#include "bench/player.h"

#include "core/app.h"
#include "core/navigation.h"
#include "drive/rig/failure.h"
#include "drive/samples.h"
#include "engine/painter/painter.h"
#include "engine/stage.h"

#include <cmath>
#include <fstream>

namespace pikora::bench {
namespace {

constexpr std::int64_t startEpochMs = 1'798'300'000'000;
/// What a screen that has come to rest has to itself before the finger comes down: a few frames' time.
constexpr double settledIdle = 100;

} // namespace

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the nearest rank without interpolating: of 100 times, a share of 0.99 gives index
// lround(98.01) = 98, the second slowest. An empty list is a Failure, since there is no rank to
// take.
double percentile(Times times, double share) {
    if (times.empty())
        drive::fail("nothing was drawn that could be timed");
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(std::lround(share * static_cast<double>(times.size() - 1)))];
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    // Skips word by word to the label whose number comes next. If the label is never found, the
    // stream has failed, the read below changes nothing and the result is 0.
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void addFrames(Figures& figures, const std::string& name, const Display& display, const Times& times) {
    figures.push_back(
        {concat(name, "-frame-", display.device.pixelWidth), percentile(times, 0.5), "ms", display.medianBudget});
    figures.push_back(
        {concat(name, "-frame-", display.device.pixelWidth, "-p99"), percentile(times, 0.99), "ms", display.p99Budget});
}

platform::Device deviceNamed(std::string_view name) {
    auto device = desktop::deviceNamed(name);
    if (!device)
        drive::fail(concat("no device is named ", name));
    return *device;
}

Display smallDisplay() {
    platform::Device device = deviceNamed("android");
    device.pixelWidth = 640;
    device.pixelHeight = 1140;
    return {device, 2.5, 8};
}

Display largeDisplay() {
    return {deviceNamed("iphone"), 6, 16};
}

Player::Player(const Display& display)
    : rig_({.device = display.device, .dataFolder = folder_.path().toStdString(), .token = "demo"}, startEpochMs,
           Log([](std::string_view) {})),
      driver_(rig_, {}), canvas_(display.device.pixelWidth, display.device.pixelHeight, QImage::Format_RGB32) {
    rig_.launch();
    run("wait 8000");
    run("expect-screen main");
    paint();
    idle(settledIdle);
}

// The driver reports a failure as an answer, not as an exception; here it becomes one, so that a
// measurement cannot go on from the wrong screen.
void Player::run(std::string_view command) {
    if (const auto error = driver_.run(command)["error"].text())
        drive::fail(command, ": ", *error);
}

void Player::visit(std::string_view screen) {
    run(concat("open ", screen));
    run("wait 900");
    paint();
    idle(settledIdle);
}

double Player::buildTime(ScreenName screen) {
    Navigation& navigation = app().navigation;
    std::any params = drive::sampleFor(screen, app()).params;
    // The old scene has to go and the rig has to settle before the stopwatch starts; otherwise
    // open() could find a scene already built, or the time would include the removal.
    navigation.hideOverlay();
    navigation.removeScene(screen);
    rig_.settle();
    return timeOf([&] {
        navigation.open(screen, screen.shown, std::move(params), {});
        paint();
    });
}

double Player::warmBuildTime(ScreenName screen) {
    Times times(5);
    std::ranges::generate(times, [&] { return buildTime(screen); });
    return percentile(times, 0.5);
}

bool Player::paint() {
    Stage& stage = app().stage;
    // The canvas keeps the earlier frames, so only the changed parts are painted over it.
    const Rect changed = stage.compose(canvas_.width());
    if (!changed.empty())
        rig_.host().painter().paint(stage.frame(), canvas_, stage.changedParts());
    return !changed.empty();
}

Times Player::frames(Duration time) {
    Times times;
    // A remainder counts as a whole frame: with frames of 16 ms, 50 ms gives four.
    for (; time > 0ms; time -= Animator::frameTime)
        frame(times, [] {});
    return times;
}

Times Player::dragFrames(Point from, Point to) {
    constexpr int steps = 30;
    Stage& stage = app().stage;
    Times times;
    stage.touchDown(from);
    for (int step = 1; step <= 2 * steps; ++step) {
        // Rises from 1/30 at step 1 to 1 at step 30 and falls back to 0 at step 60, so the finger
        // ends where it began.
        const float way = static_cast<float>(steps - std::abs(steps - step)) / steps;
        frame(times, [&] { stage.touchMove({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)}); });
    }
    rig_.wait(200ms);
    stage.touchUp(from);
    rig_.settle();
    return times;
}

void Player::frame(Times& times, const std::function<void()>& input) {
    bool drawn = false;
    const double time = timeOf([&] {
        input();
        app().loop.advanceBy(Animator::frameTime);
        drawn = paint();
    });
    if (drawn)
        times.push_back(time);
    // Settling is not part of the frame's cost. A frame that took 10 of its 16 ms leaves 6 for
    // idle work; one that overran leaves a negative rest, and idle() then does nothing.
    rig_.settle();
    idle(std::chrono::duration<double, std::milli>(Animator::frameTime).count() - time);
}

void Player::idle(double spare) {
    // As in the window, what the loop does while idle fits into what is left of a frame's time.
    while (spare > 0) {
        bool ran = false;
        spare -= timeOf([&] { ran = app().loop.runIdle(); });
        if (!ran)
            break;
    }
}

} // namespace pikora::bench
