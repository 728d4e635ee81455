// The parameters of the two odds insights overlays: one game, named in one of two ways.
#pragma once

#include "model/sportEvent.h"

namespace pikora {

struct InsightsParams {
    /// A question of the current contest, from 1.
    std::optional<int> question;
    /// A game of the score feed, read when there is no question.
    std::optional<SportEvent> sportEvent;
};

} // namespace pikora
