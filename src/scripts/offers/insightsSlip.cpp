/*
 * Builds a hidden panel with a fixed stake, odds and returns, then fills and shows it for one bet
 * at a time. The constructor makes the texts once and keeps handles to the ones that change; raise
 * writes a bet into them and brings the panel up, and lower moves it down and fades it out. Both
 * need the constructor that takes a screen to have run, since the default one leaves the handles
 * default-constructed.
 */
#include "scripts/offers/insightsSlip.h"

#include "base/text.h"
#include "scripts/offers/betSlip.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

constexpr int stake = 10;

} // namespace

InsightsSlip::InsightsSlip(const Screen& screen, Action onPlaceBet)
    : screen_(screen.visible()), panel_(screen.view().group().setY(screen_.height / 2).setAlpha(0)) {
    const Rect frame = screen_.bottomStrip(height);
    // Taller than the strip by one radius, so the bottom rounded corners fall below it and only
    // the top ones show.
    panel_
        .roundedRect({frame.x, frame.y, frame.width, height + cardRadius}, cardRadius,
                     Paint{color::deepBlue, color::navy})
        .blockTouches();
    panel_.text("BET SLIP", {.font = font::oswald, .size = 34}).at(frame.centerX(), frame.top() + 42);
    subtitle_ = panel_.text("", {.size = 26, .color = color::mist, .maxWidth = frame.width - 2 * margin})
                    .at(frame.centerX(), frame.top() + 90);

    const Rect columns{frame.left(), frame.top() + 134, frame.width, 108};
    // Returns the point for the column's figure; a divider precedes the second and third columns.
    const auto labelledColumn = [&](int index, const char* label) {
        const Rect column = columns.column(index, 3);
        if (index > 0)
            panel_.rect({column.left() - 1, column.top(), 2, column.height}, color::white.withAlpha(0.4F));
        panel_.text(label, {.font = font::oswald, .size = 22, .color = color::mist}).at(column.at(0.5, 0.15F));
        return column.at(0.5, 0.66F);
    };
    const TextStyle figure{.font = font::oswald, .size = 52, .maxWidth = columns.width / 3 - 52};
    row({panel_.text("$", {.font = font::oswald, .size = 32}), panel_.text(concat(stake), figure)}, 4,
        labelledColumn(0, "BET AMOUNT"));
    odds_ = panel_.text("", figure).at(labelledColumn(1, "ODDS"));
    returnsCenter_ = labelledColumn(2, "RETURNS");
    dollarSign_ = panel_.image("images/iconDollar@3x.png").scaleToHeight(48).setTint(color::yellow);
    returns_ = panel_.text("", figure).setColor(color::yellow);

    placeBetButton(panel_, std::move(onPlaceBet)).at(frame.centerX(), frame.bottom() - 70);
}

void InsightsSlip::raise(const Bet& bet) const {
    subtitle_.setText(bet.hint);
    odds_.setText(signedText(bet.price));
    // The returns text is set before row runs, so the pair is laid out anew around the kept
    // centre; a bet without a price is worked out with 0.
    row({dollarSign_, returns_.setText(returnsText(stake, bet.price.value_or(0)))}, 2, returnsCenter_);
    panel_.animate({.time = 250ms, .easing = Easing::InOutQuad, .y = 0, .alpha = 1});
}

void InsightsSlip::lower() const {
    panel_.animate({.time = 125ms, .easing = Easing::InOutQuad, .y = screen_.height / 2, .alpha = 0});
}

} // namespace pikora
