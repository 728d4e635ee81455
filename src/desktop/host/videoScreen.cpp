/*
 * Plays a clip over the whole screen, between a bar with its title and a bar with its controls. A
 * spinner shows until the player reports that the clip is ready; then the controls take its place
 * and playback starts. An error replaces both with a message. The end of the clip and the close
 * button both remove the whole view, and the caller can do the same with the returned group.
 */
#include "desktop/host/videoScreen.h"

#include "base/text.h"
#include "desktop/host/systemViews.h"
#include "engine/mediaViews.h"

namespace pikora::desktop {
namespace {

constexpr float barHeight = 130;
constexpr float margin = 60;
constexpr Size iconSize{52, 52};
// Larger than the icon, so that a finger need not hit its 52 units exactly.
constexpr Size touchSize{110, 110};

// Drops fractions of a second and has no hours: 3725 seconds become "62:05".
std::string clockText(Duration time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    return concat(seconds / 60, ':', zeroPadded(seconds % 60, 2));
}

void addPauseButton(const Group& controls, Point center, const VideoView& video) {
    const Image icon = controls.image("images/phonePause@3x.png").setFrame(Rect::around(center, iconSize));
    // The flag is shared so that it outlives this call and can change from within the handler. It
    // starts as false because the caller starts playback right after adding the controls. The icon
    // shows what the next tap will do.
    icon.setTouchSize(touchSize).onPress([icon, video, paused = std::make_shared<bool>()] {
        *paused = !*paused;
        icon.setFile(*paused ? "images/phonePlay@3x.png" : "images/phonePause@3x.png");
        if (*paused)
            video.player()->pause();
        else
            video.player()->play();
    });
}

/// A bar that shows the progress and seeks where it is touched, with the time at its right.
void addTimeline(const Group& controls, Rect bar, const VideoView& video) {
    // Leaves 120 at the left for the pause button and 200 at the right for the time.
    const Rect track = Rect::between(bar.left() + 2 * margin, bar.centerY() - 3, bar.right() - 200, bar.centerY() + 3);
    controls.rect(track, Color::white().withAlpha(0.3F));
    const Shape played = controls.rect(track, Color::hex(0x148AFF));
    const Shape knob = controls.circle(track.center(), 11, Color::white());
    const Text time = controls.text("", {.size = 24, .align = Align::Right}).at(bar.right() - 32, bar.centerY());

    const auto update = [=] {
        const Duration now = video.player()->currentTime();
        const auto total = video.player()->totalTime();
        // An unknown or zero length gives 0, which also avoids a division by zero. The factor 1.0
        // makes the division one of fractions: 30 s of 120 s give 0.25, where whole numbers would
        // give 0.
        const float share = total > 0ms ? std::clamp(static_cast<float>(1.0 * now / *total), 0.0F, 1.0F) : 0;
        played.setFrame({track.x, track.y, track.width * share, track.height});
        knob.at(track.at(share, 0.5F));
        time.setText(total ? concat(clockText(now), " / ", clockText(*total)) : clockText(now));
    };
    // Fills in the time and the knob at once instead of after the first 200 ms.
    update();
    controls.every(200ms, update);
    // Adds 40 above and below, which makes the track of 6 a target of 86. The touch is taken even
    // while the length is unknown, though nothing is sought then; the knob follows at the next
    // update.
    controls.tapArea(track.inset(0, -40)).onTouch([=](const Touch& touch) {
        const float share = std::clamp((touch.position.x - track.left()) / track.width, 0.0F, 1.0F);
        if (const auto total = video.player()->totalTime())
            video.player()->seek(std::chrono::duration_cast<Duration>(*total * share));
        return true;
    });
}

} // namespace

Group showVideoScreen(const Group& layer, Rect screen, platform::Media& media, const std::string& title,
                      const std::string& url) {
    const Group view = layer.group();
    const auto close = [view] { view.remove(); };
    view.rect(screen, Color::black()).blockTouches();
    const Group controls = view.group();
    const Group status = view.group();
    drawSpinner(status, screen.center());

    // The callbacks must be handed over before VideoView::create can return the view that they
    // use. They share this holder, which the assignment below fills.
    const auto video = std::make_shared<VideoView>();
    const auto play = [=] {
        const Rect bar = screen.bottomStrip(barHeight);
        status.clear();
        addPauseButton(controls, {bar.left() + margin, bar.centerY()}, *video);
        addTimeline(controls, bar, *video);
        video->player()->play();
    };
    // May also come after playback has started, so it clears the controls as well as the spinner.
    // The video is hidden because it fills the middle, where the message goes.
    const auto fail = [=](const std::string& message) {
        controls.clear();
        status.clear();
        video->setVisible(false);
        status.text(message, {.width = screen.width - 2 * margin}).at(screen.center());
    };
    *video = VideoView::create(view, screen.inset(0, barHeight), media, url,
                               {.onReady = play, .onEnded = close, .onError = fail});

    const Rect top = screen.topStrip(barHeight);
    view.text(title, {.font = "ProximaNova-Bold", .size = 30, .align = Align::Left, .maxWidth = top.width - 150})
        .at(top.left() + 32, top.centerY());
    // Added without waiting for the clip, so the user can also leave while it loads or after it
    // has failed.
    view.image("images/phoneClose@3x.png")
        .setFrame(Rect::around({top.right() - margin, top.centerY()}, iconSize))
        .setTouchSize(touchSize)
        .onPress(close);
    return view;
}

} // namespace pikora::desktop
