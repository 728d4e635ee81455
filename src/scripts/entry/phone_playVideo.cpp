// Plays an expert's clip. On iOS the picture and its controls turn with the phone, while the app stays upright.
#include "core/analytics.h"
#include "core/app.h"
#include "core/params/expertHelp.h"
#include "core/screens.h"
#include "engine/mediaViews.h"
#include "model/expertHelp.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"

#include <array>
#include <cmath>

namespace pikora {
namespace {

using namespace ui;

// Also the least playing time that a rewind needs; see rewind.
constexpr Duration rewindStep = 5000ms;
constexpr Color stripColor = Color::black().withAlpha(0.65F);

/// Clockwise; nothing for a phone that lies flat.
std::optional<float> angleOf(Orientation orientation) {
    // The two flat positions share the empty result, which turn takes as a sign to leave
    // everything as it is.
    switch (orientation) {
    case Orientation::Portrait: return 0;
    case Orientation::PortraitUpsideDown: return 180;
    case Orientation::LandscapeLeft: return -90;
    case Orientation::LandscapeRight: return 90;
    case Orientation::FaceUp:
    case Orientation::FaceDown: break;
    }
    return std::nullopt;
}

// The video view drives the screen through its callbacks: ready starts the playback, the end
// closes the screen, and an error shows an alert. The controls are thrown away and built anew at
// each turn, so what must survive is kept in angle_, paused_ and muted_, and the button pictures
// are derived from these. The video itself is kept and just rotated and resized.
class PlayVideo final : public ScreenWith<VideoParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        // Changed for the whole app, so hide sets it back to Ambient.
        app().media.setAudioMix(AudioMix::MediaPlayback);
        dim(*this, 0.9F);
        // Needed before the video is made, as its frame is built from it. The angle is still 0
        // here, so this is the upright size.
        videoSize_ = wantedVideoSize();
        video_ = VideoView::create(view(), Rect::around(visible().center(), videoSize_), app().media, params().link,
                                   {.onReady = [this] { start(); },
                                    .onEnded = [this] { close({.effect = Effect::CrossFade, .time = 1000ms}); },
                                    .onError =
                                        [this](const std::string& message) {
                                            app().dialogs.showAlert({.title = "Error!", .message = message});
                                        }});
        controls_ = view().group().at(visible().center());
        buildControls();
        // On other platforms nothing calls turn, so the angle stays 0 and the upright layout is
        // kept.
        if (app().device.isIos())
            app().phone.orientationChanged.subscribe({*this, [this](Orientation orientation) { turn(orientation); }});
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::Hidden);
            navigation().enterScene(std::nullopt);
        }
    }

    void hide(Phase phase) override {
        // The sound setting and the video go in the Will phase; the status bar comes back in the
        // phase after it.
        if (phase == Phase::Will) {
            app().media.setAudioMix(AudioMix::Ambient);
            video_.remove();
        } else {
            app().phone.setStatusBar(StatusBar::LightTransparent);
        }
    }

    // An exact comparison is enough, because angle_ takes just the whole values from angleOf and
    // is not animated.
    bool isSideways() const { return std::abs(angle_) == 90; }

    /// As the user sees it.
    Size wantedVideoSize() const {
        const float width = visible().width;
        // On a screen of 640 by 1136 the video is 640 by 568 upright and 832 by 480 sideways. The
        // sideways width may exceed 640 because it then runs along the long side.
        return isSideways() ? Size{width * 1.3F, width * 0.75F} : Size{width, visible().height / 2};
    }

    /// Laid out as the user sees the screen, and then turned.
    void buildControls() {
        // The group sits at the centre of the screen and turns about it, so the layout is centred
        // on the origin. Sideways, 640 by 1136 becomes 1136 by 640, with strips 80 high.
        const Rect screen = Rect::around({}, isSideways() ? Size{visible().height, visible().width} : visible().size());
        // Clearing removes the former buttons and time, so playButton_, soundButton_ and time_
        // must all be set again below.
        controls_.setRotation(angle_).clear();

        const float stripHeight = isSideways() ? screen.height / 8 : 112;
        const Rect top = screen.topStrip(stripHeight);
        controls_.rect(top, stripColor);
        controls_.text(" " + params().title, {.size = 30, .align = Align::Left, .maxWidth = top.width - 140})
            .setAlpha(0.65F)
            .at(top.left() + 20, top.centerY());
        // A third of the way across the screen as the user holds it, and as high as the strip.
        closeCross(controls_, Ground::Dark, [this] { exit(); }, {.touch = Size{screen.width / 3, stripHeight}})
            .at(top.right() - 48, top.centerY());

        const Rect bottom = screen.bottomStrip(stripHeight);
        controls_.rect(bottom, stripColor);
        // Sideways the buttons crowd to the left, because the time shares their strip at the
        // right. Upright they are spread evenly, and the time stands apart, below the centre of
        // the screen.
        const auto shares = isSideways() ? std::array{0.05F, 0.2F, 0.35F} : std::array{0.25F, 0.5F, 0.75F};
        const auto button = [&](const char* picture, float share, Action action) {
            return iconButton(controls_, picture, 60, color::white, std::move(action)).at(bottom.at(share, 0.5));
        };
        button("images/rewind5Seconds@3x.png", shares[0], [this] { rewind(); });
        playButton_ = button(playPicture(), shares[1], [this] { setPaused(!paused_); });
        soundButton_ = button(soundPicture(), shares[2], [this] { toggleSound(); });
        time_ = controls_.text("", {.size = 28, .align = Align::Right})
                    .at(screen.right() - margin, isSideways() ? bottom.centerY() : screen.width * 0.33F);
    }

    // The play button shows what a tap will do, a triangle while paused; the sound button shows
    // the present state.
    const char* playPicture() const { return paused_ ? "images/triangle@3x.png" : "images/pauseButton@3x.png"; }
    const char* soundPicture() const { return muted_ ? "images/muteIcon@3x.png" : "images/audioButton@3x.png"; }

    void start() {
        // The timer belongs to the video view and refreshes the time twice a second.
        video_.every(500ms, [this] { showTime(); });
        setPaused(false);
    }

    void showTime() const {
        // The player can be absent, so each method that uses it checks first.
        if (const auto* player = video_.player())
            time_.setText(playTimeText(player->currentTime(), player->totalTime()));
    }

    void setPaused(bool paused) {
        // The flag changes before the picture is chosen, since playPicture reads it. Both change
        // even without a player.
        paused_ = paused;
        playButton_.setFile(playPicture());
        if (auto* player = video_.player())
            paused ? player->pause() : player->play();
    }

    void toggleSound() {
        muted_ = !muted_;
        soundButton_.setFile(soundPicture());
        if (auto* player = video_.player())
            player->setMuted(muted_);
    }

    void rewind() const {
        // At 12 seconds a tap goes back to 7. At 5 seconds or less it does nothing, which keeps
        // the target above zero.
        if (auto* player = video_.player(); player && player->currentTime() > rewindStep)
            player->seek(player->currentTime() - rewindStep);
    }

    void turn(Orientation orientation) {
        const auto angle = angleOf(orientation);
        if (!angle)
            return;
        // Must be set before buildControls and wantedVideoSize, which both read it.
        angle_ = *angle;
        // buildControls makes an empty time text. Without this copy the time would vanish until
        // the next tick of the timer.
        const std::string time = time_.text();
        buildControls();
        time_.setText(time);

        // A resize still under way is cancelled, or two of them would write videoSize_ at once.
        // The new one starts from the size reached so far, so a quick second turn makes no jump.
        video_.setRotation(angle_).cancelTransitions();
        video_.tween({.time = 250ms,
                      .easing = Easing::InOutQuad,
                      .step = [this, from = videoSize_, to = wantedVideoSize()](float way) {
                          videoSize_ = {std::lerp(from.width, to.width, way), std::lerp(from.height, to.height, way)};
                          video_.setSize(videoSize_);
                      }});
    }

    void exit() const {
        // Reported when the user leaves by the cross; a clip that plays to its end closes without
        // it.
        app().analytics.report("mediaExit");
        close({.effect = Effect::SlideDown, .time = 250ms});
    }

    VideoView video_;
    Size videoSize_;
    Group controls_;
    Image playButton_;
    Image soundButton_;
    Text time_;
    float angle_ = 0;
    bool paused_ = false;
    bool muted_ = false;
};

} // namespace

void phone_playVideo(Navigation& navigation) {
    navigation.add<PlayVideo>(screens::playVideo);
}

} // namespace pikora
