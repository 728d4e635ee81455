// What lies behind a screen. A screen without one of these shows the animated stage.
#pragma once

#include "core/screen.h"
#include "ui/style.h"

namespace pikora::ui {

/// Covers the whole screen.
Shape background(const Screen& screen, Paint fill = color::paper);

/// Navy with faint diagonal beams: the ground of dark screens and of headers.
Group navyPanel(const Group& parent, Rect frame);
Group navyBackground(const Screen& screen);

/// Darkens the scene beneath an overlay.
Shape dim(const Screen& screen, float opacity = 0.8F);

/// A dividing line from `left` to `right`.
Shape divider(const Group& parent, float left, float right, float y, Color color = color::hairline);

} // namespace pikora::ui
