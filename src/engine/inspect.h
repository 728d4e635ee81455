// A list of what a user could see and touch, for tests and the driver.
#pragma once

#include "engine/display.h"

namespace pikora {

struct Sighting {
    /// A Control takes taps or touches, a Draggable drags.
    enum class Kind { Text, Picture, Field, Control, Draggable };

    Kind kind = Kind::Text;
    /// The text, or the picture's file name.
    std::string label;
    /// In the stage's content units.
    Rect frame;
    Object object;
};

/// What is visible below `root`, back to front, with what a vertical list holds beyond its edges.
std::vector<Sighting> inspect(const Group& root);

/// The number of display objects below `root`, hidden ones too.
std::size_t countObjects(const Group& root);

} // namespace pikora
