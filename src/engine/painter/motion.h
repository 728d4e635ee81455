// Pictures that only move from one frame to the next, as the screens of a slide or the rows of a list do, are moved
// within the canvas rather than copied into it again from where they are kept: the canvas was written last and is
// near at hand, while the pictures of a large screen are read from memory, at about twice the cost.
#pragma once

#include "engine/displayList.h"

#include <QImage>
#include <QRegion>

namespace pikora {

class Layers;

class Motion {
public:
    /// Moves, within the canvas, the pixels of each picture of a layer that has only moved since the frame last drawn
    /// into it, where its pixels are its own and nothing lies in front of the picture then or now; those that moved
    /// by other offsets than the one that most pixels moved by are drawn as usual. Answers what of `area` is left to
    /// draw.
    QRegion move(const DisplayList& list, QImage& canvas, const QRect& area, const Layers& layers);
    /// Remembers the frame as the canvas now shows it.
    void drawn(const DisplayList& list, const QImage& canvas);

private:
    DisplayList last_;
    /// Tells whether anything but the painter wrote into the canvas since.
    qint64 canvasKey_ = 0;
};

} // namespace pikora
