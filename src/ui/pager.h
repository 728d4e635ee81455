// Pages side by side, turned by a swipe or by code, and the row of dots that says which one shows.
#pragma once

#include "engine/display.h"
#include "ui/style.h"

namespace pikora::ui {

struct PagerOptions {
    int pageCount = 0;
    /// The share of the width that a swipe must cover to turn the page.
    float threshold = 0.3F;
    Duration glideTime = 250ms;
    /// Where a finger turns the pages, in the units of the pager's parent; the whole frame when absent. Behind the
    /// pages' own controls, so a slider there keeps its drags.
    std::optional<Rect> swipeArea;
    /// Hears a swipe that has turned the page, with its step of +1 or -1, just before `onChange` does.
    std::function<void(int step)> onSwipe;
    /// Hears every change of the page.
    std::function<void(int page)> onChange;
    /// Hears last, whenever a finger lifts, whether it went past the threshold, even with no page to turn to. A
    /// pager with this listener takes every touch, so it suits only pages without controls.
    std::function<void(bool pastThreshold)> onRelease;
};

/// Pages count from 0. What slides sideways on a page, such as a slider, keeps its own drags.
class Pager : public Handle<Pager> {
public:
    Pager() = default;
    Pager(const Group& parent, Rect frame, PagerOptions options);

    /// Each page is drawn as if it were the one on view: in the units of the pager's parent, within `frame`.
    Group page(int index) const;
    int pageCount() const;
    int current() const;

    /// Glides to the page. False, and nothing happens, when there is no such page.
    bool turnTo(int index) const;

private:
    struct State;
    /// The pager's own drag handler keeps it, so that a page's controls may hold this handle.
    std::weak_ptr<State> state_;
};

/// Centred on its own origin.
class PageDots : public Handle<PageDots> {
public:
    PageDots() = default;
    /// The dots stand one and a half of their widths apart, and shrink when there are too many for `maxWidth`.
    PageDots(const Group& parent, int count, Color tint = color::slate, float maxWidth = 400);

    PageDots tintSelected(Color tint) const;
    void select(int index) const;

private:
    std::vector<Image> open_;
    std::vector<Image> closed_;
};

} // namespace pikora::ui
