// The real app with no window, on virtual time, with real HTTP and the real painter.
//
// Each operation returns with the app at rest: what was due has run, and every request that no fault delays has been
// answered. Only wait() and drag() move the clock.
#pragma once

#include "desktop/host/host.h"
#include "drive/rig/network.h"
#include "engine/displayList.h"
#include "engine/inspect.h"

#include <filesystem>
#include <set>

class QGuiApplication;
class QImage;

namespace pikora::drive {

class HeadlessInput;
class HeadlessMedia;
class HeadlessShell;

/// Ends Qt, and returns only once the threads that Qt ended are gone.
struct QtEnd {
    /// The threads of the process before Qt started, by their ids.
    std::set<std::string> threadsBefore;

    void operator()(QGuiApplication* qt) const;
};

using HeadlessQt = std::unique_ptr<QGuiApplication, QtEnd>;

/// Qt on its offscreen platform. It must outlive every Rig.
HeadlessQt startQtWithoutDisplay(char** argv);

class Rig {
public:
    /// `options.dataFolder` must be set.
    Rig(desktop::Options options, std::int64_t startEpochMs, Log log = {});
    ~Rig();

    /// Starts the app. Called again, it ends the running one and starts another on the same data folder, without
    /// the token and the link of the options. That ends every reference to the parts of the old one.
    void launch();

    /// Brings the app to rest after something was done to it directly.
    void settle();
    void wait(Duration time);
    void tap(Point position);
    void drag(Point from, Point to, Duration time);
    /// The screen in the device's pixels. Only what has changed since the last call is drawn again, each part that
    /// changed by itself, as the window draws it.
    const QImage& paint();
    /// From now on, as in a window, a frame is painted a frame's time after the one before while anything changes,
    /// and at the end of each wait; and each frame painted is held to the same frame drawn whole from nothing. The
    /// first that differs by a pixel is a Failure, and its pictures go to `folder`.
    void checkFrames(std::filesystem::path folder);

    /// What the overlay shows, or the scene when there is none, from the top and then from the left.
    std::vector<Sighting> onScreen(Sighting::Kind kind) const;
    /// The same for what the phone itself shows above the app.
    std::vector<Sighting> onSystemLayer(Sighting::Kind kind) const;
    /// The name of the overlay, or of the scene when there is none.
    std::string frontScreen() const;
    /// Whether the effect of a screen change is running, which keeps every touch from the app.
    bool isChanging() const;
    /// Whether the front screen shows neither a text nor a picture.
    bool isBlank() const;
    /// Of every app that was launched.
    std::set<std::string> missingArt() const;

    desktop::Host& host() const;
    App& app() const { return host().app(); }
    HeadlessInput& input() const;
    HeadlessShell& shell() const;
    HeadlessMedia& media() const;
    Network& network() { return network_; }

    /// Each call that leaves the app other than by HTTP, with its arguments.
    Signal<const std::string&, const Json::Array&> leftApp;

private:
    struct Launch;

    void quit();
    void awaitReplies() const;
    /// Moves the clock on to `end`, running what falls due on the way.
    void advanceTo(Duration end);
    /// `painted`: whether the canvas was painted on since the frame before.
    void checkFrame(const QImage& canvas, bool painted);

    desktop::Options options_;
    std::int64_t startEpochMs_;
    Log log_;
    Network network_;
    std::set<std::string> earlierMissingArt_;
    std::unique_ptr<Launch> launch_;
    std::optional<std::filesystem::path> frameCheckFolder_;
    /// The stage may have a new frame.
    bool frameDue_ = true;
    std::int64_t framesChecked_ = 0;
    /// The list of the frame checked last.
    DisplayList checked_;
    Lifetime lifetime_;
};

} // namespace pikora::drive
