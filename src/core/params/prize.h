// The parameters of the screens that announce, ship and share a prize of the wheel.
#pragma once

#include "model/wheel.h"

namespace pikora {

struct PrizeParams {
    /// Absent when a link opened the screen: links carry no prize.
    std::optional<WheelPrize> prize;
};

} // namespace pikora
