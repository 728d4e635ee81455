// What the engine asks of whoever knows fonts and picture files. The real one is painter/painter.h.
#pragma once

#include "engine/displayList.h"

namespace pikora {

struct PictureInfo {
    /// In pixels, which is also the picture's natural size in content units.
    Size size;
    std::uint64_t revision = 0;
    /// The file has no transparent pixel, so that nothing under it needs drawing.
    bool opaque = false;
};

enum class PictureFormat { Png, Jpeg };

struct Encoding {
    PictureFormat format = PictureFormat::Png;
    /// From 0 to 1, for JPEG.
    float quality = 0.9F;
    /// Pixels for each content unit; 0 for the device's own resolution.
    float density = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
    /// Nothing when the file is missing or is no picture.
    virtual std::optional<PictureInfo> describe(const File& picture) = 0;
    /// Whether the whole file decodes into pixels, which a sound header does not promise. It reads the whole file
    /// once, and answers again from what it found until the file changes.
    virtual bool decodes(const File& picture) = 0;
    /// The list, drawn on a canvas of that many pixels, as the content of a picture file; empty on failure.
    virtual std::string encode(const DisplayList& list, Size pixels, const Encoding& encoding) = 0;
    /// Some of what was shown is gone for good: what was kept only for drawing it can go.
    virtual void forgetUnused() = 0;
    /// Makes ready some of the pictures of `upcoming`, which is about to be shown, and keeps them along with the
    /// frame's; called while the loop is idle. Answers true once all are ready.
    virtual bool prepare(const DisplayList& upcoming) {
        (void)upcoming;
        return true;
    }
};

} // namespace pikora
