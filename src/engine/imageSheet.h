// Many small pictures packed into one.
#pragma once

#include "base/geometry.h"

#include <string>

namespace pikora {

struct SheetFrame {
    /// The frame's rectangle in the sheet's picture, in pixels.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// For a trimmed frame: where that rectangle sits in the whole frame, and the whole frame's size. Else 0.
    float sourceX = 0;
    float sourceY = 0;
    float sourceWidth = 0;
    float sourceHeight = 0;
    /// Degrees by which the frame is drawn turned about its centre, so that one picture serves a whole spin.
    float rotation = 0;
};

struct ImageSheet {
    /// The resource that holds the frames.
    std::string picture;
    /// Frame numbers count from 1: frame n is frames[n - 1].
    std::vector<SheetFrame> frames;
    float sheetContentWidth = 0;
    float sheetContentHeight = 0;
};

} // namespace pikora
