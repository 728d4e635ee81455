/*
 * Draws a bet as a plate with its price, and a line above it if there is one. The constructor
 * settles texts, places and the resting colour of the price; selecting later only recolours the
 * parts.
 */
#include "scripts/offers/priceButton.h"

#include "model/betting.h"

namespace pikora {

using namespace ui;

PriceButton::PriceButton(const Group& parent, Rect frame, const Bet& bet, Action onTap)
    : priceColor_(bet.price ? color::blue : color::slate) {
    const Group view = parent.group().onPress(std::move(onTap)).setEnabled(bet.price.has_value());
    const float maxWidth = frame.width - 12;
    plate_ = view.roundedRect(frame, 12, color::band);
    price_ = view.text(signedText(bet.price), {.font = font::oswaldMedium, .size = 32, .maxWidth = maxWidth})
                 .at(frame.center());
    if (!bet.line.empty()) {
        line_ = view.text(bet.line, {.font = font::oswald, .size = 23, .maxWidth = maxWidth})
                    .at(frame.centerX(), frame.centerY() - 20);
        price_.moveBy(0, 16);
    }
    // Gives the parts their first colours, so it follows the drawing.
    setSelected(false);
}

void PriceButton::setSelected(bool selected) const {
    plate_.setFill(selected ? color::blue : color::band);
    line_.setColor(selected ? color::white : color::ink);
    price_.setColor(selected ? color::white : priceColor_);
}

void PriceButton::reveal() const {
    plate_.scrollIntoView(250ms);
}

} // namespace pikora
