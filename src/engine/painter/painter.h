// Draws display lists with Qt, on the CPU. A QGuiApplication must exist for as long as a Painter does.
#pragma once

#include "engine/renderer.h"

#include <set>
#include <span>

class QFont;
class QImage;
class QSize;

namespace pikora {

class Backdrop;
class Layers;
class Motion;
class Pictures;
class Rasters;
class Typesetter;

class Painter final : public Renderer {
public:
    explicit Painter(const platform::Files& files);
    ~Painter() override;

    Size measure(const std::string& text, const TextStyle& style) override;
    std::optional<PictureInfo> describe(const File& picture) override;
    bool decodes(const File& picture) override;
    std::string encode(const DisplayList& list, Size pixels, const Encoding& encoding) override;
    /// Waits for the next paint(), before which the last frame still holds what is gone.
    void forgetUnused() override;
    bool prepare(const DisplayList& upcoming) override;

    /// Redraws `area` of the canvas, which is best of Format_RGB32 and has a device pixel ratio of 1. Nothing is
    /// cleared first: the stage's background covers it all. A canvas that nothing else has written into since the
    /// last frame painted into it is taken to show that frame, and what only moved is moved within it.
    void paint(const DisplayList& list, QImage& canvas, Rect area);
    /// The same for an area in parts.
    void paint(const DisplayList& list, QImage& canvas, std::span<const Rect> parts);
    /// The frame drawn whole into a new canvas of `size`, from nothing: with none of the pictures of layers, the
    /// backdrop, the moves or the ready pixels that paint() keeps. It keeps decoded files and the ready pixels of
    /// pictures and texts of its own from one call to the next, and takes them again only for an art equal in every
    /// field to the one they were made for, a picture file of the same revision among them; and the picture of a layer,
    /// drawn whole, only for the very content it was drawn from, which is never changed once listed. Every canvas
    /// that paint() leaves must equal it, pixel for pixel; the tools compare the two.
    QImage drawAfresh(const DisplayList& list, QSize size);

    /// The open font that stands for a design name, for a native editor to match the text around it.
    QFont font(const std::string& designName, int pixelSize) const;
    /// Each resource picture that was asked for and does not exist.
    const std::set<std::string>& missingArt() const;

private:
    const platform::Files& files_;
    std::unique_ptr<Pictures> pictures_;
    /// Only for drawAfresh(), so that a file decoded or a raster made wrongly, or kept too long, by the others is not
    /// shared.
    std::unique_ptr<Pictures> freshPictures_;
    std::unique_ptr<Rasters> freshRasters_;
    std::unique_ptr<Layers> freshLayers_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Rasters> rasters_;
    std::unique_ptr<Layers> layers_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<Motion> motion_;
    bool forgetting_ = false;
};

} // namespace pikora
