/*
 * Shows the bitmaps of a video player or a web page as ordinary nodes of the tree. Each view is a
 * rectangle whose art takes every new bitmap as its content, with a behaviour attached that owns
 * the player or page. The public handles look that behaviour up and do nothing, or give null,
 * where there is none.
 */
#include "engine/mediaViews.h"

#include "engine/node.h"
#include "engine/stage.h"
#include "engine/touchRouter.h"

namespace pikora {
namespace {

/// A leaf that shows whatever bitmap it is handed.
Object addSurface(const Group& parent, Rect frame) {
    const Shape surface = parent.rect(frame, Color::clear());
    if (surface)
        surface.node()->editArt().content = BitmapArt();
    return surface;
}

platform::FrameListener painterOf(const Object& surface) {
    // Replaces only the content, so the art keeps its size whatever the bitmap measures. The node
    // is used unchecked: this must run only while the surface has one.
    return {surface, [surface](std::shared_ptr<const Bitmap> bitmap) {
                surface.node()->editArt().content = BitmapArt{std::move(bitmap)};
            }};
}

// The analyzer loses track of the function that a Callback holds once it is handed on, and takes it for a leak; the
// Callback owns it and ends with it.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
struct Video final : Behaviour {
    Video(const Object& surface, platform::Media& media, const std::string& url, VideoView::Listeners listeners)
        : player(media.openVideo(url, {.onFrame = painterOf(surface),
                                       .onReady = {surface, std::move(listeners.onReady)},
                                       .onEnded = {surface, std::move(listeners.onEnded)},
                                       .onError = {surface, std::move(listeners.onError)}})) {}

    void removed() override { player->pause(); }

    std::unique_ptr<platform::VideoPlayer> player;
};

struct Web final : Behaviour {
    Web(const Object& view, platform::Media& media, std::function<void(WebEvent)> onEvent)
        : surface(view),
          page(media.openWebPage({.onEvent = {view, std::move(onEvent)}, .onPicture = painterOf(view)})) {
        view.blockTouches();
        // Placing the page at each composing lets it follow moves of its ancestors too, with
        // nothing here tracking them.
        view.node()->stage.composing.subscribe({view, [this] { place(); }});
    }

    void removed() override { page->place({}, false); }

    void place() const {
        const Rect frame = surface.frameOnStage();
        // The centre stands for the whole view: for a 300 by 200 frame at the origin, only the
        // point 150, 100 is asked about.
        page->place(frame, surface.node()->stage.touches().reaches(*surface.node(), frame.center()));
    }

    Object surface;
    std::unique_ptr<platform::WebPage> page;
};
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

VideoView VideoView::create(const Group& parent, Rect frame, platform::Media& media, const std::string& url,
                            Listeners listeners) {
    const Object surface = addSurface(parent, frame);
    // The first surface carries the widget, the second is the argument of Video's constructor.
    return makeWidget<VideoView, Video>(surface, surface, media, url, std::move(listeners));
}

VideoView VideoView::setSize(Size size) const {
    if (Node* it = node())
        it->editArt().size = size;
    return *this;
}

// The behaviour keeps ownership, so the pointer must not be held beyond its life.
platform::VideoPlayer* VideoView::player() const {
    const auto* state = stateOf<Video>(*this);
    return state ? state->player.get() : nullptr;
}

WebView WebView::create(const Group& parent, Rect frame, platform::Media& media,
                        std::function<void(WebEvent)> onEvent) {
    const Object surface = addSurface(parent, frame);
    return makeWidget<WebView, Web>(surface, surface, media, std::move(onEvent));
}

void WebView::load(const std::string& url) const {
    if (const auto* state = stateOf<Web>(*this)) {
        // Gives the page its frame before it loads, rather than at the next composing.
        state->place();
        state->page->load(url);
    }
}

} // namespace pikora
