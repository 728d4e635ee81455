#include "drive/rig/rig.h"

#include "core/app.h"
#include "core/navigation.h"
#include "desktop/host/fileKeychain.h"
#include "drive/rig/failure.h"
#include "drive/rig/headlessInput.h"
#include "drive/rig/headlessMedia.h"
#include "drive/rig/headlessShell.h"
#include "drive/supervisor.h"
#include "engine/director.h"
#include "engine/painter/frameCheck.h"
#include "engine/painter/painter.h"
#include "engine/stage.h"
#include "platform/phone.h"

#include <QGuiApplication>
#include <QImage>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <utility>

namespace pikora::drive {
namespace {

/// More requests than this at one moment are a loop that would never let time move on.
constexpr int mostRequestsAtOnce = 5000;

std::vector<Sighting> inReadingOrder(const Group& root, Sighting::Kind kind) {
    std::vector<Sighting> sightings = inspect(root);
    std::erase_if(sightings, [&](const Sighting& sighting) { return sighting.kind != kind; });
    std::ranges::stable_sort(sightings, {}, [](const Sighting& sighting) {
        return std::pair(std::round(sighting.frame.y), sighting.frame.x);
    });
    return sightings;
}

std::set<std::string> threadsNow() {
    std::set<std::string> threads;
    std::error_code ignored;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", ignored))
        threads.insert(thread.path().filename().string());
    return threads;
}

} // namespace

void QtEnd::operator()(QGuiApplication* qt) const {
    delete qt;
    // Qt ends its worker threads with the application, but stops waiting for each before it is gone. A process that
    // exits then may have its leak check find a thread half torn down, and on a busy machine that check now and then
    // fails a sound run. The wait is for real threads, so it is on real time; a thread that does not end is left.
    constexpr auto longest = std::chrono::seconds(10);
    const auto end = std::chrono::steady_clock::now() + longest;
    while (!std::ranges::includes(threadsBefore, threadsNow()) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HeadlessQt startQtWithoutDisplay(char** argv) {
    QtEnd end{.threadsBefore = threadsNow()};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop's theme or input method would look for the display.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_IM_MODULE");
    QGuiApplication::setDesktopSettingsAware(false);
    // Qt keeps a reference to the count, and is to see none of our options.
    static int argumentCount = 1;
    return {new QGuiApplication(argumentCount, argv), std::move(end)};
}

struct Rig::Launch {
    explicit Launch(Rig& rig)
        : loop(rig.startEpochMs_), keychain(rig.options_.dataFolder), media(loop, rig.network_),
          shell(loop, rig.options_.dataFolder),
          host(rig.options_, {.loop = loop,
                              .keychain = keychain,
                              .textInput = input,
                              .media = media,
                              .shell = shell,
                              .wrapHttp = [&](platform::Http& real) { return rig.network_.connect(real, loop); },
                              .log = rig.log_}) {}

    EventLoop loop;
    desktop::FileKeychain keychain;
    HeadlessInput input;
    HeadlessMedia media;
    HeadlessShell shell;
    desktop::Host host;
    QImage canvas;
};

Rig::Rig(desktop::Options options, std::int64_t startEpochMs, Log log)
    : options_(std::move(options)), startEpochMs_(startEpochMs), log_(std::move(log)) {}

Rig::~Rig() = default;

void Rig::launch() {
    if (launch_)
        quit();
    launch_ = std::make_unique<Launch>(*this);
    host().leftApp().subscribe({lifetime_, std::ref(leftApp)});
    shell().copied.subscribe({lifetime_, [this](const std::string& text) { leftApp("copy", {text}); }});
    media().played.subscribe({lifetime_, [this](const std::string& sound, int channel, float volume) {
                                  leftApp("playSound", {sound, channel, volume});
                              }});
    host().stage().changed.subscribe({lifetime_, [this] { frameDue_ = true; }});
    frameDue_ = true;
    host().start();
    settle();
}

void Rig::quit() {
    host().phone().systemEvent(SystemEvent::ApplicationExit);
    launch_->loop.settle();
    startEpochMs_ = launch_->loop.epochMs();
    earlierMissingArt_ = missingArt();
    options_.token.clear();
    options_.link.clear();
    launch_.reset();
}

void Rig::settle() {
    launch_->loop.settle();
    for (int count = 0; network_.hasWaiting(); ++count) {
        if (count == mostRequestsAtOnce)
            fail("the app sends requests without end while no time passes");
        network_.forwardNext(host().files());
        awaitReplies();
        launch_->loop.settle();
    }
}

void Rig::awaitReplies() const {
    while (host().requestsUnderWay() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The demo server hands a text message over in this way.
    QCoreApplication::sendPostedEvents();
    // Qt deletes finished replies by itself only inside an event loop of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Rig::advanceTo(Duration end) {
    EventLoop& loop = launch_->loop;
    for (settle(); loop.now() < end; settle())
        loop.advanceTo(std::min(loop.nextDue().value_or(end), end));
}

void Rig::wait(Duration time) {
    const Duration end = launch_->loop.now() + time;
    if (!frameCheckFolder_)
        return advanceTo(end);
    // As a window does: a frame whenever something changed, a frame's time after the one before, and at the end if
    // something changed since. In between, what nothing said changed must look as it did, as the window goes on
    // showing it: a piece of a list may be listed as its picture in place of its parts. Nothing is listed at the end
    // otherwise, as the window lists nothing then: what moves as one is told by how it stood in the frame before, and
    // a list at the instant of that frame would show it as standing still.
    while (launch_->loop.now() < end) {
        advanceTo(std::min(launch_->loop.now() + Animator::frameTime, end));
        if (launch_->loop.now() >= end)
            break;
        if (frameDue_) {
            paint();
        } else if (Stage& stage = host().stage(); !stage.compose(options_.device.pixelWidth).empty()) {
            const QImage fresh = host().painter().drawAfresh(stage.frame(), launch_->canvas.size());
            if (const auto difference = differenceOf(launch_->canvas, fresh))
                fail("the frame after frame ", framesChecked_, " of ", frontScreen(),
                     " changed with nothing saying so, and the window would go on showing the one before: ",
                     report(*difference, launch_->canvas, fresh,
                            *frameCheckFolder_ / concat("frame-", framesChecked_, "-unsaid")));
            // Drawn as a window would at its next paint, and what is drawn ahead made while the loop is idle.
            host().painter().paint(stage.frame(), launch_->canvas, stage.changedParts());
            checkFrame(launch_->canvas, true);
            while (launch_->loop.runIdle()) {
            }
        }
    }
    if (frameDue_)
        paint();
}

void Rig::tap(Point position) {
    host().stage().touchDown(position);
    settle();
    host().stage().touchUp(position);
    settle();
}

void Rig::drag(Point from, Point to, Duration time) {
    Stage& stage = host().stage();
    stage.touchDown(from);
    settle();
    const auto moves = std::max<Duration::rep>(time / Animator::frameTime, 2);
    for (Duration::rep move = 1; move <= moves; ++move) {
        wait(time * move / moves - time * (move - 1) / moves);
        const float share = static_cast<float>(move) / static_cast<float>(moves);
        stage.touchMove({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        settle();
    }
    stage.touchUp(to);
    settle();
}

const QImage& Rig::paint() {
    Stage& stage = host().stage();
    QImage& canvas = launch_->canvas;
    const platform::Device& device = options_.device;
    const bool blank = canvas.isNull();
    if (blank) {
        canvas = QImage(device.pixelWidth, device.pixelHeight, QImage::Format_RGB32);
        canvas.fill(Qt::black);
    }
    // One list a frame, as the window composes.
    frameDue_ = false;
    const Rect changed = stage.compose(device.pixelWidth);
    const Rect whole{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
    bool painted = blank || !changed.empty();
    if (blank)
        host().painter().paint(stage.frame(), canvas, whole);
    else if (painted)
        host().painter().paint(stage.frame(), canvas, stage.changedParts());
    if (frameCheckFolder_)
        checkFrame(canvas, painted);
    // A web page learns its size from a frame and hands its picture over after it, and a reply may have come in
    // meanwhile: the window shows what they changed in the frame they ask for, and the canvas at once.
    settle();
    if (std::exchange(frameDue_, false)) {
        painted = !stage.compose(device.pixelWidth).empty();
        if (painted)
            host().painter().paint(stage.frame(), canvas, stage.changedParts());
        if (frameCheckFolder_)
            checkFrame(canvas, painted);
    }
    // As a window would between frames, so that what is drawn ahead shows in the next picture.
    while (launch_->loop.runIdle()) {
    }
    return canvas;
}

void Rig::checkFrames(std::filesystem::path folder) {
    frameCheckFolder_ = std::move(folder);
}

void Rig::checkFrame(const QImage& canvas, bool painted) {
    ++framesChecked_;
    // A long wait through an animation, every frame of it checked, takes minutes.
    stillWorking();
    // A frame that lists just what the one checked before did, whose canvas nothing has painted on since, is that
    // frame again: its arts are never changed once listed, and drawing them whole gives what it gave. Frames at rest
    // are nearly half of those that a monkey sees.
    const DisplayList& frame = host().stage().frame();
    if (!painted && frame == checked_)
        return;
    checked_ = frame;
    const QImage fresh = host().painter().drawAfresh(frame, canvas.size());
    const auto difference = differenceOf(canvas, fresh);
    if (!difference)
        return;
    fail("frame ", framesChecked_, " of ", frontScreen(), " ",
         report(*difference, canvas, fresh, *frameCheckFolder_ / concat("frame-", framesChecked_)));
}

std::vector<Sighting> Rig::onScreen(Sighting::Kind kind) const {
    return inReadingOrder(app().navigation.director().frontView(), kind);
}

std::vector<Sighting> Rig::onSystemLayer(Sighting::Kind kind) const {
    return inReadingOrder(host().stage().system(), kind);
}

std::string Rig::frontScreen() const {
    const Director& director = app().navigation.director();
    return director.currentOverlay().empty() ? director.currentScene() : director.currentOverlay();
}

bool Rig::isChanging() const {
    return app().navigation.director().isChanging();
}

bool Rig::isBlank() const {
    return onScreen(Sighting::Kind::Text).empty() && onScreen(Sighting::Kind::Picture).empty();
}

std::set<std::string> Rig::missingArt() const {
    std::set<std::string> names = host().painter().missingArt();
    names.insert(earlierMissingArt_.begin(), earlierMissingArt_.end());
    return names;
}

desktop::Host& Rig::host() const {
    return launch_->host;
}

HeadlessInput& Rig::input() const {
    return launch_->input;
}

HeadlessShell& Rig::shell() const {
    return launch_->shell;
}

HeadlessMedia& Rig::media() const {
    return launch_->media;
}

} // namespace pikora::drive
