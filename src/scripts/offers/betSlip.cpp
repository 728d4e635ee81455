/*
 * Builds a panel that rests at the foot of the screen and rises when a price is selected. The
 * chosen amount comes from a strip dragged sideways, and the selection supplies a function that
 * turns this amount into the returns shown. `raise` and `dragStrip` both end up in `showReturns`,
 * so the figure follows whichever of the two changed last. The button is independent of both and
 * just opens the link.
 */
#include "scripts/offers/betSlip.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/links.h"
#include "core/settings.h"
#include "ui/layout.h"

#include <cmath>

namespace pikora {
namespace {

using namespace ui;

constexpr const char* noSelectionHint = "Make a selection to view odds and returns";
constexpr Duration slideTime = 250ms;
// Centred on the origin, so a strip at x = 0 has its first amount in the middle.
constexpr Rect amountBox = Rect::around({0, 0}, {192, 60});
/// From one amount on the strip to the next.
constexpr float cellWidth = 66;
constexpr float labelY = 136;
constexpr float valueY = 186;

/// Where the label of the amount with this index stands on the strip.
float cellX(std::ptrdiff_t index) {
    // The strip must be moved by the negative of this to centre an amount: index 2 stands at 132,
    // so the strip goes to -132.
    return cellWidth * static_cast<float>(index);
}

} // namespace

void openBetting(App& app) {
    app.links.launchXSell(app.settings.xSellSourceIds.odds, "Pick_6");
}

Group placeBetButton(const Group& parent, Action action) {
    const Group button = parent.group().onPress(std::move(action));
    button.roundedRect(Rect::around({0, 0}, {440, 84}), 42, color::blue);
    row({button.text("PLACE BET ON", {.font = font::oswald, .size = 32}),
         button.image("images/orvelbet@3x.png").scaleToHeight(40)},
        14, {0, 0});
    return button;
}

// The clip belongs to an outer group that stays still while the panel moves inside it. `bottom_`
// has to be declared before `panel_`, whose starting position uses it.
BetSlip::BetSlip(const Screen& screen, Duration collapseTime)
    : collapseTime_(collapseTime), bottom_(screen.visible().bottom()),
      panel_(screen.view().group().setClip(screen.visible()).group().setY(bottom_ - collapsedHeight)) {
    // Taller than the raised panel by the corner radius, so the rounded lower corners stay below
    // the screen's edge even when it is up.
    const Rect frame{screen.visible().left(), 0, screen.visible().width, raisedHeight + cardRadius};
    panel_.roundedRect(frame, cardRadius, Paint{color::deepBlue, color::navy})
        .setShadow({.blur = 16, .offsetY = -4, .color = cardShadow.color})
        .blockTouches();
    panel_.text("BET SLIP", {.font = font::oswald, .size = 32}).at(frame.centerX(), 34);
    hint_ = panel_.text(noSelectionHint, {.size = 23, .color = color::mist, .width = frame.width - 40, .maxLines = 2})
                .at(frame.centerX(), 84);

    const Rect columns = frame.inset(16, 0);
    // Draws the label of one of three equal columns and returns the point where its value belongs.
    const auto labelledColumn = [&](int index, const char* label) {
        const float x = columns.column(index, 3).centerX();
        panel_.text(label, {.font = font::oswald, .size = 22, .color = color::mist, .letterSpacing = 1}).at(x, labelY);
        return Point{x, valueY};
    };
    const float valueWidth = columns.width / 3 - 12;
    addAmountStrip(labelledColumn(0, "BET AMOUNT"));
    odds_ = panel_.text("", {.size = 40, .maxWidth = valueWidth}).at(labelledColumn(1, "ODDS"));
    returns_ = panel_.text("", {.font = font::industry, .size = 40, .color = color::yellow, .maxWidth = valueWidth})
                   .at(labelledColumn(2, "RETURNS"));

    App& app = screen.app();
    placeBetButton(panel_, [&app] { openBetting(app); }).at(frame.centerX(), 276);
}

void BetSlip::raise(Selection selection) {
    hint_.setText(std::move(selection.hint));
    odds_.setText(std::move(selection.odds));
    // Must be stored before `showReturns`, which would otherwise work out the figure for the
    // previous selection.
    returnsFor_ = std::move(selection.returns);
    showReturns();
    panel_.animate({.time = slideTime, .easing = Easing::InOutQuad, .y = bottom_ - raisedHeight});
}

// Only the hint is reset. The odds, the returns and the function behind them stay until the next
// `raise` replaces them.
void BetSlip::collapse() {
    hint_.setText(noSelectionHint);
    panel_.animate({.time = collapseTime_, .easing = Easing::InOutQuad, .y = bottom_ - collapsedHeight});
}

void BetSlip::addAmountStrip(Point center) {
    const Group box = panel_.group().at(center);
    box.roundedRect(amountBox, 12, color::white);
    // As with the panel, the clip sits on a still outer group, and only the inner one is dragged.
    strip_ = box.group().setClip(amountBox).group();
    for (int index = 0; index < countOf(betAmounts); ++index) {
        const int amount = *elementAt(betAmounts, index);
        strip_.text(concat("$", amount), {.font = font::oswald, .size = 30, .color = color::deepBlue})
            .at(cellX(index), 0);
        if (amount == amount_)
            strip_.setX(-cellX(index));
    }

    // The sides are veiled, so that the label in the middle reads as the chosen one.
    const Color veil = color::mist.withAlpha(0.85F);
    const Color clear = color::white.withAlpha(0.2F);
    box.roundedRect(amountBox.column(0, 3), 12, Paint{veil, clear, Axis::Horizontal});
    box.roundedRect(amountBox.column(2, 3), 12, Paint{clear, veil, Axis::Horizontal});
    // The touch area reaches 16 beyond the box above and below, which makes it 92 high instead of
    // 60.
    box.tapArea(amountBox.inset(0, -16)).onTouch([this](const Touch& touch) {
        dragStrip(touch);
        return true;
    });
}

void BetSlip::dragStrip(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        // A new touch may catch the strip while it is still settling. The animation is stopped
        // first, so that the drag starts from where the strip really is.
        strip_.cancelTransitions();
        dragOrigin_ = strip_.x();
    }
    // The clamp keeps the strip between its first and last amount, so the index rounded from it is
    // always within the list. Dragging 50 to the left from -66 gives -116; 116 / 66 is about 1.76,
    // so index 2 is nearest, and on release the strip settles at -132.
    strip_.setX(std::clamp(dragOrigin_ + touch.position.x - touch.start.x, -cellX(countOf(betAmounts) - 1), 0.F));
    const auto nearest = std::lround(-strip_.x() / cellWidth);
    amount_ = elementOrEmpty(betAmounts, nearest);
    showReturns();
    if (touch.phase == Touch::Phase::Ended)
        strip_.animate({.time = slideTime, .easing = Easing::OutCubic, .x = -cellX(nearest)});
}

void BetSlip::showReturns() const {
    // Before the first selection there is no function yet. A drag then only changes the amount,
    // which the first `raise` picks up.
    if (returnsFor_)
        returns_.setText("$" + returnsFor_(amount_));
}

} // namespace pikora
