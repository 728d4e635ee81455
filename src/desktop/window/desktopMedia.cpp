/*
 * Finds the plug-ins' entry points at run time and passes the game's sounds, videos and web pages
 * on to what they make. The playback plug-in is tried once, on first need, and the outcome is kept
 * in `playback_`; the browser's entry point is looked up for each page. Listeners are wrapped by
 * `posted` before a plug-in gets them, so reports from Qt's events arrive as tasks of the loop. An
 * open page is placed again whenever the window is laid out.
 */
#include "desktop/window/desktopMedia.h"

#include "desktop/host/host.h"
#include "desktop/host/links.h"
#include "desktop/window/window.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QUrl>

#include <unistd.h>

namespace pikora::desktop {
namespace {

/// Pages are laid out as on a phone, where one of their pixels is about this many content units.
constexpr double unitsPerPagePixel = 1.6;

template <class Function>
Function* entryPoint(const char* plugin, const char* name, const Log& log) {
    // The path starts from the program's own folder: a program in /opt/game/bin looks in
    // /opt/game/lib/pikora. The library stays loaded when this object goes, so the returned
    // pointer remains valid.
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/pikora/" + plugin);
    const auto function = library.resolve(name);
    if (!function)
        log(library.errorString().toStdString());
    return reinterpret_cast<Function*>(function);
}

/// The pages are plain text, so they are drawn on the CPU, which works on every desktop.
void prepareForBrowser() {
    // The engine reads these variables when it starts, so `openWebPage` calls this before it makes
    // a browser. Flags that are already set, by the user or an earlier call, are left alone.
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");
    // The engine's sandbox refuses to start under root.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", ::geteuid() == 0 ? "--disable-gpu --no-sandbox" : "--disable-gpu");
}

// Given out when a video cannot be opened, so that callers have a player to call in that case too.
class NoVideo final : public platform::VideoPlayer {
public:
    void play() override {}
    void pause() override {}
    void seek(Duration) override {}
    void setMuted(bool) override {}
    Duration currentTime() const override { return {}; }
    std::optional<Duration> totalTime() const override { return std::nullopt; }
};

class NativePage final : public platform::WebPage {
public:
    /// Without a browser, every load fails.
    NativePage(Window& window, std::unique_ptr<Browser> browser, Callback<WebEvent> onEvent)
        : window_(window), browser_(std::move(browser)), onEvent_(std::move(onEvent)) {
        // The content's scale and position may have changed, so the last frame is converted again.
        window.laidOut.subscribe({lifetime_, [this] { place(frame_, shown_); }});
    }

    void place(Rect frame, bool shown) override {
        // Kept even while the page is hidden, since the next layout repeats the call with these
        // values.
        frame_ = frame;
        shown_ = shown;
        if (!browser_)
            return;
        browser_->widget().setVisible(shown);
        if (!shown)
            return;
        window_.standUpright();
        browser_->widget().setGeometry(window_.fromContent(frame));
        // Screen pixels per content unit times content units per page pixel gives screen pixels
        // per page pixel: at a content scale of 0.5 the zoom is 0.8.
        browser_->setZoom(window_.contentScale() * unitsPerPagePixel);
    }

    void load(const std::string& url) override {
        if (browser_ && isWebLink(url))
            browser_->load(QUrl(QString::fromStdString(url)));
        else
            onEvent_(WebEvent::Failed);
    }

private:
    Window& window_;
    std::unique_ptr<Browser> browser_;
    Callback<WebEvent> onEvent_;
    Rect frame_;
    bool shown_ = false;
    Lifetime lifetime_;
};

} // namespace

template <class... Args>
Callback<Args...> DesktopMedia::posted(Callback<Args...> listener) {
    // The arguments are copied into the task, because the event that brought them is over when the
    // task runs.
    return {lifetime_, [this, listener](Args... args) { loop_.post({lifetime_, [=] { listener(args...); }}); }};
}

void DesktopMedia::playSound(const File& sound, int channel, float volume) {
    const platform::Files& files = window_.host().files();
    // The file is checked first, so a sound that is missing does not load the plug-in.
    if (const auto path = files.path(sound); path && files.exists(sound) && playback())
        playback()->playSound(*path, channel, volume);
}

void DesktopMedia::fadeOutSound(int channel, Duration time) {
    // If the plug-in was never tried, nothing is playing, and it is not loaded just to silence it.
    // The second test covers one that was tried without success.
    if (playback_ && playback())
        playback()->fadeOutSound(channel, time);
}

void DesktopMedia::stopSounds() {
    if (playback_ && playback())
        playback()->stopSounds();
}

std::unique_ptr<platform::VideoPlayer> DesktopMedia::openVideo(const std::string& url,
                                                               platform::VideoPlayer::Listeners listeners) {
    if (!isWebLink(url) || !playback()) {
        // Posted and not called at once, so the caller has its player before it hears of the
        // failure.
        posted(listeners.onError)("This video could not be played.");
        return std::make_unique<NoVideo>();
    }
    return playback()->openVideo(QUrl(QString::fromStdString(url)), {.onFrame = posted(listeners.onFrame),
                                                                     .onReady = posted(listeners.onReady),
                                                                     .onEnded = posted(listeners.onEnded),
                                                                     .onError = posted(listeners.onError)});
}

std::unique_ptr<platform::WebPage> DesktopMedia::openWebPage(platform::WebPage::Listeners listeners) {
    prepareForBrowser();
    // The browser and the page share this listener, so a load refused by `NativePage` is reported
    // in the same way as one that fails in the engine.
    const auto onEvent = posted(listeners.onEvent);
    const auto make = entryPoint<decltype(pikoraMakeBrowser)>("browser", "pikoraMakeBrowser", log_);
    return std::make_unique<NativePage>(window_, std::unique_ptr<Browser>(make ? make(&window_, &onEvent) : nullptr),
                                        onEvent);
}

Playback* DesktopMedia::playback() {
    if (!playback_) {
        const auto make = entryPoint<decltype(pikoraMakePlayback)>("playback", "pikoraMakePlayback", log_);
        // A null pointer is stored as well. It marks the plug-in as tried, so a failure is logged
        // once and not repeated at every sound.
        if (!playback_.emplace(make ? make() : nullptr))
            log_("This desktop cannot play sound or video.");
    }
    return playback_->get();
}

} // namespace pikora::desktop
