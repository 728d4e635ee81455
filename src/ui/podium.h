// The first three of a list of standings: the winner in the middle, the second to the left, the third to the right.
#pragma once

#include "ui/personRow.h"

#include <span>

namespace pikora::ui {

inline constexpr int podiumPlaces = 3;
inline constexpr float podiumHeight = 364;

/// Across the top of `area`, from the first three of `standings`; a place that nobody takes stays bare. Each wears
/// the medal of their rank, so two who are level wear the same, or else that of their place.
void podium(App& app, const Group& parent, Rect area, std::span<const RankedPerson> standings);

} // namespace pikora::ui
