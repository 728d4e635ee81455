#include "engine/stage.h"

#include "engine/node.h"
#include "engine/touchRouter.h"

#include <cmath>

namespace pikora {
namespace {

float scaleToFit(Size content, Size screen) {
    return std::min(screen.width / content.width, screen.height / content.height);
}

/// Draws `area` at `density` pixels a unit, with its corner in the canvas's.
Transform toCanvas(Rect area, float density) {
    return Transform::of({-area.x * density, -area.y * density}, {density, density});
}

Rect canvasOf(Rect area, float density) {
    return {0, 0, std::round(area.width * density), std::round(area.height * density)};
}

/// Whether a picture of a layer or a piece in the last frame is not in the next.
bool letGoOfPicture(const DisplayList& last, const DisplayList& next) {
    std::vector<std::uintptr_t> kept;
    for (const DrawItem& item : next) {
        if (const auto* layer = std::get_if<LayerArt>(&item.art->content))
            kept.push_back(layer->id);
    }
    std::ranges::sort(kept);
    return std::ranges::any_of(last, [&](const DrawItem& item) {
        const auto* layer = std::get_if<LayerArt>(&item.art->content);
        return layer && !std::ranges::binary_search(kept, layer->id);
    });
}

/// Whether something in the list, or in the pictures it places, is drawn roughly while its scale changes.
bool zooming(const DisplayList& list) {
    return std::ranges::any_of(list, [](const DrawItem& item) {
        const auto* layer = std::get_if<LayerArt>(&item.art->content);
        return item.zooming || (layer && layer->content && zooming(*layer->content));
    });
}

} // namespace

Stage::Stage(EventLoop& loop, Renderer& renderer, platform::TextInput& textInput, Size content, Size screen)
    : loop_(loop), renderer_(renderer), textInput_(textInput), content_{0, 0, content.width, content.height},
      density_(scaleToFit(content, screen)), animator_(loop), root_(std::make_shared<Node>(*this)),
      offscreen_(std::make_shared<Node>(*this)), touches_(std::make_unique<TouchRouter>(*root_, loop)) {
    visible_ = Rect::around(content_.center(), {screen.width / density_, screen.height / density_});
    const auto root = root_->handle<Group>();
    background_ = root.group();
    scenes_ = root.group();
    system_ = root.group();
}

Stage::~Stage() {
    root_->end();
    offscreen_->end();
    loop_.endTurn();
}

Group Stage::offscreen() const {
    return offscreen_->handle<Group>();
}

std::string Stage::capture(const Group& group, Rect area, Encoding encoding) const {
    const float density = encoding.density > 0 ? encoding.density : density_;
    const Rect canvas = canvasOf(area, density);
    if (!group || canvas.empty())
        return {};
    DisplayList list = flatten(*group.node(), toCanvas(area, density), canvas);
    for (DrawItem& item : list)
        item.zooming = false;
    return renderer_.encode(list, canvas.size(), encoding);
}

void Stage::clearFocus() {
    std::exchange(onFocusLost_, {})();
}

void Stage::takeFocus(Callback<> onLost) {
    clearFocus();
    onFocusLost_ = std::move(onLost);
}

void Stage::touchDown(Point position) {
    touches_->down(position);
}

void Stage::touchMove(Point position) {
    touches_->move(position);
}

void Stage::touchUp(Point position) {
    touches_->up(position);
}

void Stage::wheel(Point position, Point delta) {
    touches_->wheel(position, delta);
}

Rect Stage::compose(int pixelWidth) {
    composing();
    invalid_ = false;
    const float density = static_cast<float>(pixelWidth) / visible_.width;
    const Rect canvas = canvasOf(visible_, density);
    bool interim = false;
    DisplayList next = flatten(*root_, toCanvas(visible_, density), canvas, true, &interim);
    const bool resized = std::exchange(frameWidth_, pixelWidth) != pixelWidth;
    for (DrawItem& item : next)
        item.zooming = item.zooming && !resized;
    Rect changedPixels = resized ? canvas : difference(frame_, next);
    const DisplayList* before = &frame_;
    // A screen or a group that has come to rest is listed as its parts again, which show what its picture did.
    DisplayList open;
    if (!changedPixels.empty() && !resized && letGoOfPicture(frame_, next)) {
        open = unpacked(frame_);
        const Rect opened = difference(open, next);
        if (opened.width * opened.height < changedPixels.width * changedPixels.height) {
            changedPixels = opened;
            before = &open;
        }
    }
    changedParts_.clear();
    if (!resized && before->size() == next.size()) {
        for (const Rect& part : differences(*before, next)) {
            if (const Rect inside = part.intersected(changedPixels); !inside.empty())
                changedParts_.push_back(inside);
        }
    }
    if (changedParts_.empty() && !changedPixels.empty())
        changedParts_.push_back(changedPixels);
    if (!resized)
        takeLooks(open.empty() ? frame_ : open, next);
    frame_ = std::move(next);
    if (std::exchange(forgetting_, false))
        renderer_.forgetUnused();
    // What was drawn roughly gets another frame, to be drawn sharp if it has come to rest; what moved as one
    // picture, to be listed as what it holds once it has; and a piece of a list listed as its parts, to be listed as
    // its picture once that is ready.
    if (interim || zooming(frame_))
        loop_.after(Animator::frameTime, {root_->owner(), [this] { invalidate(); }});
    // What is about to scroll into view follows what the frame shows.
    ahead_.reset();
    if (!std::exchange(preparing_, true))
        loop_.whenIdle({root_->owner(), [this] { prepareAhead(); }});
    return changedPixels;
}

void Stage::prepareAhead() {
    preparing_ = false;
    if (frameWidth_ <= 0)
        return;
    if (!ahead_) {
        const float density = static_cast<float>(frameWidth_) / visible_.width;
        ahead_ = flattenAhead(*root_, toCanvas(visible_, density), canvasOf(visible_, density));
    }
    // A piece at a time, so that the loop is never held up for long.
    if (!renderer_.prepare(*ahead_)) {
        preparing_ = true;
        loop_.whenIdle({root_->owner(), [this] { prepareAhead(); }});
    }
}

void Stage::forgetRemoved() {
    // What is removed lives until the end of the turn.
    loop_.post({root_->owner(), [this] {
                    forgetting_ = true;
                    invalidate();
                }});
}

void Stage::invalidate() {
    if (!std::exchange(invalid_, true))
        changed();
}

} // namespace pikora
