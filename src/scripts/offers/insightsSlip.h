// The bet slip of the odds insights: a fixed stake, and out of sight until a bet is picked.
#pragma once

#include "core/screen.h"
#include "model/oddsBoard.h"
#include "ui/buttons.h"

namespace pikora {

class InsightsSlip {
public:
    static constexpr float height = 380;

    InsightsSlip() = default;
    InsightsSlip(const Screen& screen, ui::Action onPlaceBet);

    void raise(const Bet& bet) const;
    void lower() const;

private:
    Rect screen_;
    Group panel_;
    Text subtitle_;
    Text odds_;
    Image dollarSign_;
    Text returns_;
    Point returnsCenter_;
};

} // namespace pikora
