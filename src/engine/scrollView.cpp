/*
 * Scrolls a clipped group by moving the content inside it. A `Scroller` attached to the view holds
 * the state, and the `ScrollView` handle looks it up for each call, doing nothing or answering an
 * empty value when there is none. Drags, timed glides and coasting all move the content through
 * `place`, which tells the scroll listener. Glides and coasting share one `motion_`, so `stop`
 * must end the old motion before another begins. A drag or coast that ends goes through
 * `comeToRest`, which picks a snap position, a return from beyond an end, or further coasting.
 */
#include "engine/scrollView.h"

#include "engine/node.h"
#include "engine/stage.h"

#include <cmath>

namespace pikora {
namespace {

/// A coasting list loses its speed with this time constant, in ms; so it travels its speed times this far.
constexpr float coastTime = 325;
/// The same once it has run past an end.
constexpr float brakeTime = 28;
/// The same for a list that snaps, which should stay close to the finger.
constexpr float snapCoastTime = 110;
/// In units a millisecond.
constexpr float restingSpeed = 0.02F;
constexpr float catchableSpeed = 0.25F;
// With `coastTime` this limits a flick to 10 * 325 = 3250 units.
constexpr float topSpeed = 10;
/// The share of the finger's way that a list follows beyond its ends.
constexpr float pullResistance = 0.4F;
constexpr float revealMargin = 16;
constexpr Duration wheelTime = 140ms;

// `moving` with a `speed_` of 0 means a timed glide; with any other speed it means coasting.
// `wheel` and `hold` rely on this difference.
class Scroller final : public Behaviour {
public:
    Scroller(const Group& view, ScrollOptions options)
        : content(view.group()), options(std::move(options)), view_(view) {
        // The parameter `options` has already been moved from, so the axis is read from the
        // member.
        view.onDrag(this->options.axis, [this](const Touch& touch) { drag(touch); });
        if (Node* node = content.node())
            node->tiles = true;
    }

    const Group content;
    ScrollOptions options;
    std::function<void(float)> onScroll;
    std::function<void()> onTouchDown;
    bool touched = false;
    bool moving = false;

    // No offset is stored: content placed at -120 along the axis is scrolled by 120.
    float offset() const { return -along(content.position()); }

    float maxOffset() const {
        const Rect all = content ? content.node()->bounds() : Rect();
        const Rect window = view_ ? view_.node()->bounds() : Rect();
        // Content 1000 long with an end margin of 20, a covered end of 100 and a window of 600 can
        // scroll 520. Content that fits gives 0.
        const float length = options.length.value_or(along({all.right(), all.bottom()})) + options.endMargin;
        return std::max(length + options.coveredEnd - along({window.width, window.height}), 0.F);
    }

    void scrollTo(float wanted, Duration time, Easing easing, std::function<void()> onArrival = {}) {
        stop();
        target_ = withinEnds(wanted);
        if (time <= 0ms) {
            place(target_);
            // `place` may have called a scroll listener that removed the view, in which case
            // nothing has arrived.
            if (onArrival && view_)
                onArrival();
            return;
        }
        moving = true;
        const auto step = [this, from = offset()](float way) { place(std::lerp(from, target_, way)); };
        const auto arrive = [this, onArrival = std::move(onArrival)] {
            // Cleared before the callback, which may itself start a new glide and set the flag
            // again.
            moving = false;
            if (onArrival)
                onArrival();
        };
        animator().run(motion_, {.time = time, .easing = easing, .step = step, .onComplete = arrive});
    }

    void removed() override { motion_.end(); }
    std::optional<Axis> scrollAxis() const override { return options.axis; }

    bool hold() override {
        // Read before `stop` sets the speed to 0. A timed glide has no speed and so never counts
        // as caught.
        const bool caught = std::abs(speed_) > catchableSpeed;
        stop();
        touched = true;
        // The listener is called through a copy, so that it may replace itself while it runs.
        if (const auto listener = onTouchDown)
            listener();
        return caught;
    }

    // A finger may have stopped the list beyond an end or between snap positions without dragging
    // it, so it is settled here. A motion already begun is left alone.
    void release() override {
        touched = false;
        if (!moving)
            comeToRest(0);
    }

    bool wheel(Point delta) override {
        // Most mice have only the one wheel, so a row takes that too when it is not one that snaps.
        const float way = along(delta) != 0 || options.snap || options.axis == Axis::Vertical ? along(delta) : delta.y;
        if (way == 0 || touched || maxOffset() <= 0)
            return false;
        // Quick turns add up: at offset 30 on the way to 100, another 100 leads to 200, not 130. A
        // coasting list starts from where it is.
        const float from = moving && speed_ == 0 ? target_ : offset();
        scrollTo(from + way, wheelTime, Easing::OutQuad, [this] { comeToRest(0); });
        if (const auto listener = onTouchDown)
            listener();
        return true;
    }

    void reveal(Rect wanted, Duration time) override {
        Rect window = view_.frameOnStage().intersected(view_.node()->stage.visible());
        window.height -= options.coveredEnd;
        if (window.top() <= wanted.top() && wanted.bottom() <= window.bottom())
            return;
        // In a window from 100 to 500, a target from 480 to 540 scrolls down 56, and one from 60
        // to 90 scrolls back 56. One from 300 to 900 does not fit, so the `min` stops at 184, with
        // its top just inside the margin.
        const float down = std::max(wanted.bottom() + revealMargin - window.bottom(), 0.F);
        scrollTo(offset() + std::min(down, wanted.top() - revealMargin - window.top()), time, Easing::OutCubic);
    }

private:
    float along(Point point) const { return options.axis == Axis::Vertical ? point.y : point.x; }
    float withinEnds(float wanted) const { return std::clamp(wanted, 0.F, maxOffset()); }
    Animator& animator() const { return view_.node()->stage.animator(); }

    // An unchanged offset is not reported to the listener.
    void place(float wanted) {
        if (wanted == offset())
            return;
        content.at(options.axis == Axis::Vertical ? Point{0, -wanted} : Point{-wanted, 0});
        if (const auto listener = onScroll)
            listener(wanted);
    }

    void stop() {
        motion_.renew();
        moving = false;
        speed_ = 0;
    }

    void drag(const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) {
            stop();
            // Undoes the resistance, so that a list caught beyond an end does not jump at the
            // first move. With an end at 500 and the list at 540, the drag starts from 600, which
            // the next branch turns back into 540.
            dragStart_ = withinEnds(offset()) + (offset() - withinEnds(offset())) / pullResistance;
        } else if (touch.phase == Touch::Phase::Moved) {
            const float wanted = dragStart_ - along(touch.position - touch.start);
            const float inside = withinEnds(wanted);
            place(options.bounces ? inside + (wanted - inside) * pullResistance : inside);
        } else {
            // The content follows the finger, so the offset changes against the finger's velocity.
            comeToRest(std::clamp(-along(touch.velocity), -topSpeed, topSpeed));
        }
    }

    void comeToRest(float speed) {
        // The snap function is given the projected end: a speed of 2 adds 220 to the offset. The
        // view is checked only afterwards, since that function is the caller's and might remove
        // it.
        const float rest = withinEnds(options.snap ? options.snap(offset() + speed * snapCoastTime) : offset());
        if (!view_)
            return;
        if (rest != offset()) {
            scrollTo(rest, options.settleTime, Easing::OutCubic);
        } else if (!options.snap && std::abs(speed) > restingSpeed) {
            moving = true;
            speed_ = speed;
            animator().everyFrame({motion_, [this](Duration elapsed) { coast(static_cast<float>(elapsed.count())); }});
        }
    }

    void coast(float elapsed) {
        const float timeConstant = offset() == withinEnds(offset()) ? coastTime : brakeTime;
        const float kept = std::exp(-elapsed / timeConstant);
        // The exact distance under exponential decay, so the frame rate does not change the way
        // travelled. At speed 2, a frame of 16 ms within the ends moves about 31 units of a total
        // of 650.
        const float wanted = offset() + speed_ * timeConstant * (1 - kept);
        const bool blocked = !options.bounces && wanted != withinEnds(wanted);
        speed_ *= kept;
        place(blocked ? withinEnds(wanted) : wanted);
        if (blocked || std::abs(speed_) < restingSpeed) {
            // Must come before `comeToRest`, which may start the glide back from beyond an end on
            // the same `motion_`.
            stop();
            comeToRest(0);
        }
    }

    Group view_;
    float dragStart_ = 0;
    /// Where the present glide ends.
    float target_ = 0;
    /// While coasting.
    float speed_ = 0;
    Lifetime motion_;
};

} // namespace

ScrollView ScrollView::create(const Group& parent, Rect frame, ScrollOptions options) {
    // The clip is in the view's own coordinates, so it starts at 0, not at the frame's corner.
    const Group view = parent.group().at(frame.x, frame.y).setClip({0, 0, frame.width, frame.height});
    return makeWidget<ScrollView, Scroller>(view, view, std::move(options));
}

Group ScrollView::content() const {
    const auto* state = stateOf<Scroller>(*this);
    return state ? state->content : Group();
}

float ScrollView::offset() const {
    const auto* state = stateOf<Scroller>(*this);
    return state ? state->offset() : 0;
}

float ScrollView::maxOffset() const {
    const auto* state = stateOf<Scroller>(*this);
    return state ? state->maxOffset() : 0;
}

void ScrollView::scrollTo(float offset, Duration time, std::function<void()> onArrival) const {
    if (auto* state = stateOf<Scroller>(*this))
        state->scrollTo(offset, time, Easing::InOutQuad, std::move(onArrival));
}

// Only changes the limit; the content stays where it is until something next moves it.
void ScrollView::setLength(float length) const {
    if (auto* state = stateOf<Scroller>(*this))
        state->options.length = length;
}

bool ScrollView::isTouched() const {
    const auto* state = stateOf<Scroller>(*this);
    return state && state->touched;
}

bool ScrollView::isMoving() const {
    const auto* state = stateOf<Scroller>(*this);
    return state && state->moving;
}

// Replaces the earlier listener, as there is room for only one.
ScrollView ScrollView::onScroll(std::function<void(float)> listener) const {
    if (auto* state = stateOf<Scroller>(*this))
        state->onScroll = std::move(listener);
    return *this;
}

ScrollView ScrollView::onTouchDown(std::function<void()> listener) const {
    if (auto* state = stateOf<Scroller>(*this))
        state->onTouchDown = std::move(listener);
    return *this;
}

} // namespace pikora
