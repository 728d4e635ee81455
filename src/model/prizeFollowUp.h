// What a winner is told about the way of their prize, and how the win is reported.
#pragma once

#include "model/wheel.h"

namespace pikora {

struct PrizeFollowUp {
    std::string text;
    /// Absent for a type of prize that the app does not know.
    std::optional<std::string> analyticsAction;
};

PrizeFollowUp prizeFollowUp(const WheelPrize& prize, std::string_view supportEmail);

} // namespace pikora
