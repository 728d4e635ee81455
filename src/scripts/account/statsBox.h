// The user's rank and balances on the account screen, each a way to its own screen.
#pragma once

#include "core/screen.h"

namespace pikora {

/// Draws the box along the bottom of the dark `card`, and answers the part of it that the box has taken.
Rect drawStatsBox(const Screen& screen, Rect card);

} // namespace pikora
