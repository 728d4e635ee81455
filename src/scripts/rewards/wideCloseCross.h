// The close cross of the rewards' screens, which takes taps over about a third of the screen's width.
#pragma once

#include "ui/buttons.h"

namespace pikora {

inline Image wideCloseCross(const Group& parent, ui::Ground ground, ui::Action action) {
    return ui::closeCross(parent, ground, std::move(action)).setTouchSize({224, 114});
}

} // namespace pikora
