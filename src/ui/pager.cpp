/*
 * Slides a set of clipped groups sideways and reports the page that a swipe or a call has chosen.
 * Drags and turnTo() both work on one shared State: show() changes the page number, settle()
 * glides to its resting place, and slideTo() is what actually moves the pages. The touch handler
 * owns that state, while the Pager handle and the running glide only hold weak references. The
 * dots are independent of it and show whatever index select() is given.
 */
#include "ui/pager.h"

#include "base/lists.h"

#include <cmath>

namespace pikora::ui {
namespace {

constexpr float dotSize = 18;
/// From the middle of one dot to the next, in dot widths.
constexpr float dotPitch = 1.5F;

} // namespace

struct Pager::State {
    PagerOptions options;
    float width = 0;
    /// Holds the pages and their glides, and stays where it is: each page moves by itself, so that a swipe only
    /// places the picture of each page anew instead of drawing all that lies on it.
    Group strip;
    std::vector<Group> pages;
    int current = 0;
    /// How far the pages have slid from where the first one is on view.
    float offset = 0;
    /// The glide reaches the pages through this, since the pager's handlers own the state and the strip the glide.
    std::weak_ptr<State> self;

    // The offset that brings the current page into view: with a width of 640, page 2 rests at
    // -1280, and slideTo() then puts that page at 0.
    float restingX() const { return -width * static_cast<float>(current); }

    void slideTo(float x) {
        offset = x;
        for (std::size_t index = 0; index < pages.size(); ++index)
            pages[index].setX(width * static_cast<float>(index) + x);
    }

    void settle(Duration time) {
        // A glide still under way would go on moving the pages against the new one.
        strip.cancelTransitions();
        if (time <= 0ms)
            return slideTo(restingX());
        // Starts from the present offset, so after a drag the pages glide on from where the finger
        // left them.
        const auto step = [self = self, from = offset, to = restingX()](float way) {
            if (const auto state = self.lock())
                state->slideTo(std::lerp(from, to, way));
        };
        strip.tween({.time = time, .easing = Easing::OutCubic, .step = step});
    }

    bool show(int index, Duration time) {
        if (!elementAt(pages, index))
            return false;
        // The number changes before the glide starts, so current() and the listener already see
        // the new page while it is sliding in. Showing the current page again succeeds and settles
        // it, but reports no change.
        const bool changed = std::exchange(current, index) != index;
        settle(time);
        if (changed && options.onChange)
            options.onChange(current);
        return true;
    }

    void drag(const Touch& touch) {
        const float way = touch.position.x - touch.start.x;
        // A finger that moves left has a negative way and pulls in the next page.
        const int step = way < 0 ? 1 : -1;
        const bool hasPage = elementAt(pages, current + step) != nullptr;
        // Measured from where the touch began: at a width of 640 and a threshold of 0.3, a way of
        // 200 turns the page and one of 150 does not.
        const bool pastThreshold = std::abs(way) > options.threshold * width;
        if (touch.phase != Touch::Phase::Ended) {
            strip.cancelTransitions();
            // With no page on that side the strip follows at a third of the finger's way, so 90
            // units move it by 30, and it glides back on release.
            slideTo(restingX() + (hasPage ? way : way / 3));
            return;
        }
        if (hasPage && pastThreshold) {
            if (options.onSwipe)
                options.onSwipe(step);
            show(current + step, options.glideTime);
        } else {
            settle(options.glideTime);
        }
        if (options.onRelease)
            options.onRelease(pastThreshold);
    }
};

Pager::Pager(const Group& parent, Rect frame, PagerOptions options) {
    const Group view = parent.group().setClip(frame);
    ObjectBase::operator=(view);
    // Made before the strip, so that the pages and their controls lie above the swipe area.
    const Object catcher = options.swipeArea ? Object(view.tapArea(*options.swipeArea)) : Object(view);
    // The options are moved away here; from this line on they have to be read from the state.
    const auto state = std::make_shared<State>(State{std::move(options), frame.width, view.group()});
    // Without this the glide could not lock the state, and its steps would move nothing.
    state->self = state;
    for (int index = 0; index < state->options.pageCount; ++index)
        state->pages.push_back(state->strip.group().setX(frame.width * static_cast<float>(index)).setClip(frame));
    if (state->options.onRelease) {
        catcher.onTouch([state](const Touch& touch) {
            state->drag(touch);
            return true;
        });
    } else {
        catcher.onDrag(Axis::Horizontal, [state](const Touch& touch) { state->drag(touch); });
    }
    // Once the constructor returns, the handler's copy is the one that keeps the state alive. When
    // the handler goes, this reference expires, and the getters answer an empty group or 0.
    state_ = state;
}

Group Pager::page(int index) const {
    const auto state = state_.lock();
    const Group* found = state ? elementAt(state->pages, index) : nullptr;
    return found ? *found : Group();
}

int Pager::pageCount() const {
    const auto state = state_.lock();
    return state ? countOf(state->pages) : 0;
}

int Pager::current() const {
    const auto state = state_.lock();
    return state ? state->current : 0;
}

bool Pager::turnTo(int index) const {
    const auto state = state_.lock();
    return *this && state->show(index, state->options.glideTime);
}

PageDots::PageDots(const Group& parent, int count, Color tint, float maxWidth) {
    const Group view = parent.group();
    ObjectBase::operator=(view);
    // The lower bound of 1 avoids dividing by zero for no dots. In 400 units, 10 dots keep their
    // 18, while 20 shrink to 400 / 30, about 13.3.
    const float width = std::min(dotSize, maxWidth / (dotPitch * static_cast<float>(std::max(count, 1))));
    const Size size{width, width};
    for (int index = 0; index < count; ++index) {
        // Centres the row on 0: three dots of width 18 stand at -27, 0 and 27.
        const float x = dotPitch * width * (static_cast<float>(index + 1) - static_cast<float>(count + 1) / 2);
        open_.push_back(view.image("images/pageBubbleOpen@3x.png").setSize(size).setTint(tint).setX(x));
        closed_.push_back(view.image("images/pageBubbleClosed@3x.png").setSize(size).setTint(tint).setX(x));
    }
    select(0);
}

PageDots PageDots::tintSelected(Color tint) const {
    for (const Image& dot : closed_)
        dot.setTint(tint);
    return *this;
}

void PageDots::select(int index) const {
    for (std::size_t i = 0; i < open_.size(); ++i) {
        // Both pictures lie on each spot and one is shown. The comparison is correct across signed
        // and unsigned, so -1 or an index past the end leaves every dot open.
        open_[i].setVisible(std::cmp_not_equal(i, index));
        closed_[i].setVisible(std::cmp_equal(i, index));
    }
}

} // namespace pikora::ui
