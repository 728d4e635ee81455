// The row of bars that says how far the wheel's introduction has come: one for each page, and one for the form.
#pragma once

#include "engine/display.h"

namespace pikora {

inline constexpr int introductionPages = 5;
inline constexpr int introductionSteps = introductionPages + 1;

/// Across the top of `area`, with the bar of `step`, from 1, lit.
Group stepBars(const Group& parent, Rect area, int step, Color color = Color::white());

} // namespace pikora
