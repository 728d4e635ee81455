// The close cross of the rewards' screens, which takes taps over the usual corner of the screen.
#pragma once

#include "ui/buttons.h"

namespace pikora {

inline Image wideCloseCross(const Group& parent, ui::Ground ground, ui::Action action, Size screen) {
    return ui::closeCross(parent, ground, std::move(action), {.touch = ui::cornerExit.of(screen)});
}

} // namespace pikora
