// The dark card of the wheel's notices: a picture with a button at its foot, over the dimmed scene.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"

namespace pikora {

struct PosterCardOptions {
    /// It has round corners of its own and leaves its lowest 150 units free for the button.
    File picture;
    std::string button;
    ui::Action onButton;
    /// The close cross is there only if it has an action.
    ui::Action onClose;
};

/// What is added to the card stands in the picture's own units, with x = 0 at its middle and y = 0 at its top.
Group posterCard(const Screen& screen, PosterCardOptions options);

} // namespace pikora
