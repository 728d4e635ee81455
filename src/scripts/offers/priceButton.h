// A bet's price, under its line if it has one. Grey, or blue while it is selected.
#pragma once

#include "engine/display.h"
#include "model/oddsBoard.h"
#include "ui/buttons.h"

namespace pikora {

class PriceButton {
public:
    PriceButton() = default;
    /// A bet without a price reads "N/A" and takes no tap.
    PriceButton(const Group& parent, Rect frame, const Bet& bet, ui::Action onTap);

    void setSelected(bool selected) const;
    /// Scrolls its list so that the rising bet slip does not cover it.
    void reveal() const;

private:
    Shape plate_;
    Text line_;
    Text price_;
    Color priceColor_;
};

} // namespace pikora
