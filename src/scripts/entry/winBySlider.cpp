/*
 * Builds a strip of range labels that scrolls behind a fixed window and reports the position
 * nearest to it. Position 0 in the middle means no pick, and the same ranges run outward from it
 * on both sides. Scrolling goes through follow, which turns an offset into a position, moves the
 * highlight and calls onMove when the position has changed. The scroll listeners share one State,
 * to which WinBySlider itself keeps just a weak pointer.
 */
#include "scripts/entry/winBySlider.h"

#include "base/lists.h"
#include "base/text.h"
#include "imageSheets/imageSheets.h"
#include "ui/layout.h"
#include "ui/style.h"

#include <cmath>

namespace pikora {
namespace {

/// From one position to the next.
constexpr float pitch = 196;
// Narrower than the pitch. Labels get at most 184 - 30 = 154, so a neighbour begins 196 - 77 = 119
// from the middle, outside the window's edge at 92.
constexpr float windowWidth = 184;
constexpr Duration snapTime = 150ms;
// Must stay under half a pitch, 98. At 50 the nearest position is still 0, so the sway picks
// nothing.
constexpr float swingReach = 50;
constexpr Duration swingTime = 750ms;
constexpr Color restingTint = ui::color::mist.mixed(ui::color::slate, 0.45F);

// 1 to 6 gives "1", "to", "6"; 5 to 5 gives "5"; 31 without an upper end gives "31", "+".
std::vector<std::string> glyphNames(const QuestionRange& range) {
    if (!range.to)
        return {concat(range.from), "+"};
    if (*range.to == range.from)
        return {concat(range.from)};
    return {concat(range.from), "to", concat(*range.to)};
}

} // namespace

RangeGlyphs::RangeGlyphs(const Group& parent, std::string_view set, const QuestionRange& range, float maxWidth) {
    const Group view = parent.group();
    ObjectBase::operator=(view);
    const imageSheets::Descriptor& descriptor = imageSheets::contestEnterImages();
    // This pointer has no owner behind it: it neither counts nor deletes, so the descriptor's
    // sheet must outlive the sprites.
    const std::shared_ptr<const ImageSheet> sheet(std::shared_ptr<void>(), &descriptor.getSheet());
    const auto frameOf = [&](std::string_view name) { return descriptor.getFrameIndex(concat(set, "/", name)); };
    // Frame indices start at 1 and the list at 0, hence the - 1. The height of "0" sizes the text
    // that stands in for a missing glyph.
    const float size = elementOrEmpty(sheet->frames, frameOf("0").value_or(0) - 1).height;

    std::vector<Object> pieces;
    for (const std::string& name : glyphNames(range)) {
        if (const auto frame = frameOf(name))
            pieces.emplace_back(glyphs_.emplace_back(view.sprite(sheet, *frame)));
        else
            pieces.emplace_back(texts_.emplace_back(view.text(name, {.font = ui::font::industry, .size = size})));
    }
    const Rect row = ui::row(pieces, range.to ? size * 0.14F : 2, {});
    // Shrinks but never enlarges: a row of 220 in a room of 154 is scaled by 0.7. The lower bound
    // of 1 keeps an empty row from dividing by zero.
    view.setScale(std::min(1.F, maxWidth / std::max(row.width, 1.F)));
}

RangeGlyphs RangeGlyphs::setTint(Paint tint) const {
    for (const Sprite& glyph : glyphs_)
        glyph.setTint(tint);
    for (const Text& text : texts_)
        text.setColor(tint);
    return *this;
}

struct WinBySlider::State {
    int reach = 0;
    WinBySliderOptions options;
    ScrollView strip;
    Image window;
    /// From left to right; that of the middle is a handle to nothing.
    std::vector<RangeGlyphs> labels;

    // With three ranges, positions -3, 0 and 3 lie at offsets 0, 588 and 1176.
    float offsetOf(int position) const { return pitch * static_cast<float>(position + reach); }
    /// Half way between two positions, the left one counts.
    int nearest(float offset) const {
        // The clamp holds a strip pulled past its ends at the outermost position. With three
        // ranges, 686 is 3.5 pitches and gives index 3, position 0; 687 gives position 1.
        return std::clamp(static_cast<int>(std::ceil(offset / pitch - 0.5F)), 0, 2 * reach) - reach;
    }

    void highlight(int position) {
        // The old label is dimmed before the new one is coloured, so a call with the position
        // already held, as at the start, leaves it highlighted.
        elementOrEmpty(labels, options.position + reach).setTint(restingTint);
        elementOrEmpty(labels, position + reach).setTint(ui::color::deepBlue);
        window.setVisible(position != 0);
        options.position = position;
    }

    void follow(float offset) {
        if (const int position = nearest(offset); position != options.position) {
            highlight(position);
            options.onMove(position);
        }
    }

    // Each completed move starts the next with the opposite sign, so the strip goes to 50 right of
    // the middle, then 50 left. A touch or a pick ends the chain without moving the strip; when
    // goesOn says no, it returns to the middle.
    void swing(float way, const std::function<bool()>& goesOn) const {
        if (options.position != 0 || strip.isTouched())
            return;
        if (goesOn())
            strip.scrollTo(offsetOf(0) + way, swingTime, [=, this] { swing(-way, goesOn); });
        else
            strip.scrollTo(offsetOf(0), snapTime);
    }
};

WinBySlider::WinBySlider(const Group& parent, Rect frame, const std::vector<QuestionRange>& ranges,
                         WinBySliderOptions options) {
    const Group view = parent.group();
    ObjectBase::operator=(view);
    const auto state = std::make_shared<State>(State{countOf(ranges), std::move(options)});
    state_ = state;

    view.rect(frame, ui::color::band);
    state->window = view.image("images/contestEnterWindow@3x.png")
                        .setSize({windowWidth, std::min(frame.height - 8, 112.F)}, Fit::Stretch)
                        .at(frame.center());
    // The extra frame width lets the last position reach the window: a label lies half a frame
    // beyond its offset, so scrolling by that offset centres it.
    state->strip = ScrollView::create(view, frame,
                                      {.axis = Axis::Horizontal,
                                       .length = state->offsetOf(state->reach) + frame.width,
                                       .snap = [state](float rest) { return state->offsetOf(state->nearest(rest)); },
                                       .settleTime = snapTime});
    const Group content = state->strip.content();
    for (int position = -state->reach; position <= state->reach; ++position) {
        const Point center{frame.width / 2 + state->offsetOf(position), frame.height / 2};
        RangeGlyphs label;
        // Positions -1 and 1 both take the first range. The middle asks for index -1, finds none
        // and gets the hand instead.
        if (const QuestionRange* range = elementAt(ranges, std::abs(position) - 1))
            label = RangeGlyphs(content, "Large Points", *range, windowWidth - 30).setTint(restingTint).at(center);
        else
            content.image("images/contestEnterDragHand@3x.png").setSize({160, 80}).at(center);
        state->labels.push_back(std::move(label));
    }
    view.image("images/scrollFade@3x.png").setFrame(frame, Fit::Stretch).setTint(ui::color::band);

    // Highlight and scroll are set before the listener is attached, so the starting position is
    // not reported as a move.
    state->highlight(state->options.position);
    state->strip.scrollTo(state->offsetOf(state->options.position));
    state->strip.onScroll([state](float offset) { state->follow(offset); }).onTouchDown(state->options.onTouchDown);
}

void WinBySlider::swing(const std::function<bool()>& goesOn) const {
    if (const auto state = state_.lock(); state && !state->strip.isMoving())
        state->swing(swingReach, goesOn);
}

} // namespace pikora
