// The strip of finishing positions on a driver's page. It opens on a dragging hand, and once it has been touched it
// always holds a pick.
#pragma once

#include "engine/display.h"
#include "model/question.h"

namespace pikora {

struct PositionSliderOptions {
    /// Options count from 0.
    std::optional<int> picked;
    /// Hears the band in the window when a finger comes down, and then each band that passes through it.
    std::function<void(int option)> onPick;
    std::function<void()> onTouchDown;
};

void positionSlider(const Group& parent, Rect frame, const std::vector<QuestionOption>& bands,
                    PositionSliderOptions options);

} // namespace pikora
