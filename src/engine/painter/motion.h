// What only moves from one frame to the next, as the screens of a slide or the rows of a list do, is moved within the
// canvas rather than drawn or copied into it again: the canvas was written last and is near at hand, while the
// pictures of a large screen are read from memory, at about twice the cost.
#pragma once

#include "engine/displayList.h"

#include <QImage>
#include <QRegion>

namespace pikora {

class Layers;

class Motion {
public:
    /// Moves within the canvas, by the whole pixels that most of what moved since the frame last drawn into it moved
    /// by, each pixel of `area` whose items show now as theirs did that far away then: those that moved by it, and
    /// the plain sheets they lie on. Answers what of `area` is left to draw: what comes in, changed, stays in front or
    /// shows through from behind, and all of it in a canvas that something else has written into since.
    QRegion move(const DisplayList& list, QImage& canvas, const QRegion& area, const Layers& layers);
    /// Remembers the frame as the canvas now shows it.
    void drawn(const DisplayList& list, const QImage& canvas);

private:
    DisplayList last_;
    /// Tells whether anything but the painter wrote into the canvas since.
    qint64 canvasKey_ = 0;
};

} // namespace pikora
