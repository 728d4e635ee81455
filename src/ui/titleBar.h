// The top row of a screen: a title between a way back and a close cross.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"

namespace pikora::ui {

struct TitleBarOptions {
    std::string title;
    const char* font = font::oswaldMedium;
    /// What the bar lies on; it draws no ground of its own.
    Ground ground = Ground::Light;
    /// Each control is there only if it has an action.
    Action onBack;
    Action onClose;
    /// The touch area of both controls; by default the house's own.
    std::optional<Size> exitTouch;
};

struct TitleBar {
    Group view;
    Text title;
    Rect frame;
    /// The rest of the screen.
    Rect body;

    /// Where a control stands at each end, for a screen that brings its own.
    Point leftSlot() const { return {frame.left() + 48, frame.centerY() + 4}; }
    Point rightSlot() const { return {frame.right() - 48, frame.centerY() + 4}; }
};

inline constexpr float titleBarHeight = 116;

/// Across the top of `area`.
TitleBar titleBar(const Group& parent, Rect area, TitleBarOptions options);
TitleBar titleBar(const Screen& screen, TitleBarOptions options);

} // namespace pikora::ui
