// What stays still under what moves, such as the background of a list that scrolls: drawn once, and then copied
// into every frame, which is quicker than blending it again when it has several sheets.
#pragma once

#include "engine/painter/layers.h"

namespace pikora {

class Backdrop {
public:
    explicit Backdrop(Layers::Draw draw) : draw_(std::move(draw)) {}

    /// Redraws `area` of the canvas from the list. The part at the back of it that has not changed since the last
    /// frame is copied from a picture of it, made when much of the canvas is redrawn.
    void paint(const DisplayList& list, QImage& canvas, const QRegion& area);

private:
    Layers::Draw draw_;
    QImage pixels_;
    /// What the pixels show.
    DisplayList still_;
    DisplayList last_;
    /// Whether much of it was drawn again in the last frame.
    bool changedMuch_ = false;
};

} // namespace pikora
