// The pictures of layers: each drawn whole once, then only where its content changes, so that a screen that slides or
// fades costs no more than copying it.
#pragma once

#include "engine/displayList.h"

#include <QImage>

#include <functional>
#include <map>
#include <span>

class QPainter;

namespace pikora {

class Layers {
public:
    /// Draws the items that reach into an area of the painter's device.
    using Draw = std::function<void(QPainter&, std::span<const DrawItem>, Rect)>;

    explicit Layers(Draw draw) : draw_(std::move(draw)) {}

    /// The layer's picture, brought up to date with its content.
    const QImage& picture(const LayerArt& layer, Size size);
    /// Lets go of the picture of each layer that `list` no longer shows.
    void keepOnly(const DisplayList& list);

private:
    struct Layer {
        QImage pixels;
        /// What the pixels show.
        std::shared_ptr<const DisplayList> drawn;
        /// Every pixel is.
        bool opaque = false;
    };

    Draw draw_;
    std::map<std::uintptr_t, Layer> layers_;
};

} // namespace pikora
