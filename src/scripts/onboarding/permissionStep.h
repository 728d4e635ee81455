// The look of the two steps that ask for a permission: a picture across the top, a plea, and one button.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"

namespace pikora {

struct PermissionStep {
    std::string picture;
    float pictureHeight = 0;
    std::string title;
    std::string message;
    float messageWidth = 600;
    std::string buttonLabel;
    ui::Action onAccept;
    /// "Skip" is there only if it has an action.
    ui::Action onSkip;
};

/// Where a step may add things of its own.
struct PermissionStepAreas {
    Rect picture;
    Rect belowMessage;
};

PermissionStepAreas drawPermissionStep(const Screen& screen, PermissionStep step);

} // namespace pikora
