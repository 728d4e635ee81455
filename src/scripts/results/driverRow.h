// One driver in the results of a race: who it is, where they run, and what the user picked.
#pragma once

#include "engine/display.h"
#include "model/question.h"

namespace pikora {

class App;

struct DriverRow {
    const PartMetaData& driver;
    std::string pick;
    std::optional<int> position;
    /// Absent before the race has locked.
    std::optional<bool> right;
};

inline constexpr float driverRowHeight = 184;

void driverRow(App& app, const Group& parent, Rect frame, const DriverRow& row);

/// Of the line beside a pick, and of its pill.
Color verdictColor(std::optional<bool> right);

} // namespace pikora
