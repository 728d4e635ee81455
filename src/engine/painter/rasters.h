// Pictures and texts as ready pixels at the size they are shown, so that a frame is little more than copying.
#pragma once

#include "engine/art.h"

#include <QCache>
#include <QImage>
#include <QTransform>

#include <functional>
#include <optional>
#include <variant>

namespace pikora {

class Pictures;
class Typesetter;

struct Raster {
    QImage pixels;
    /// Where the pixels stand from the corner of the art's box: transparent margins are not kept.
    QPoint offset;
    /// A large part of the pixels in which all are opaque, such as the inside of a card with round corners; empty
    /// if there is none.
    QRect opaqueMiddle;
};

/// The run of opaque pixels through the middle of the middle row, as high as it stays opaque; empty when that is not
/// the most of the picture, for which copying some and blending the rest would not pay.
QRect opaqueMiddle(const QImage& image);

/// The pixels, whose corner stands at `offset`, as `placing` puts them on a canvas, within `shown` of the canvas,
/// whose corner the result's stands for. Qt resamples a picture that it scales or turns along each run of a row from
/// where the run starts, which a clip moves: resampled whole where it shows, it gives the same pixels in any part of a
/// frame.
QImage resample(const QImage& pixels, QPoint offset, const QTransform& placing, const QRect& shown);

/// Each is kept for the art that it is drawn for, `user`, and for others that look the same.
class Rasters {
public:
    /// How a raster is known again: by its key, or, for a painter that draws frames whole to check others by, only
    /// for an art equal to the one it was made for in every field, and a picture only while its file is as it was;
    /// the pixels of lines, shapes and resampled rasters are then made anew each time.
    enum class Reuse : std::uint8_t { ByKey, ByValue };

    Rasters(Pictures& pictures, Typesetter& typesetter, Reuse reuse = Reuse::ByKey);

    /// `box` is the art's size in units, and `pixels` the size that it is to have.
    Raster picture(const PictureArt& art, Size box, QSize pixels, const std::shared_ptr<const Art>& user);
    /// `density` is pixels a unit.
    Raster text(const TextArt& art, Size box, float density, const std::shared_ptr<const Art>& user);
    /// The shadow of a square with round corners, whose middle row and column can be stretched to any size.
    Raster shadow(int radius, int blur, Color color, const std::shared_ptr<const Art>& user);
    /// A rectangle of `size` pixels with round corners filled with `color`, traced once for the corners of any that
    /// has them.
    Raster corners(double radius, QRgba64 color, QSize size, const std::shared_ptr<const Art>& user);
    /// The line as `transform` draws it, from the corner of the whole pixels it may touch, which the raster's offset
    /// gives: traced once, since tracing a thick line in a see-through colour is slow, and the same for each frame in
    /// which it stands still or comes back to the same place, as the spokes of a waiting wheel do.
    Raster line(const LineArt& art, const QTransform& transform, const std::shared_ptr<const Art>& user);

    /// A shape that is not upright, as `placing` puts it on a canvas, within `shown` of the canvas, whose corner the
    /// result's stands for.
    Raster shape(const ShapeArt& art, Size box, const QTransform& placing, const QRect& shown,
                 const std::shared_ptr<const Art>& user);
    /// The pixels that `draw` makes, kept under `key`, which must tell apart all that they depend on.
    Raster drawn(const QByteArray& key, const std::shared_ptr<const Art>& user, const std::function<QImage()>& draw);
    /// The raster resampled as resample() does.
    Raster resampled(const Raster& raster, const QTransform& placing, const QRect& shown,
                     const std::shared_ptr<const Art>& user);
    /// Lets the cache hold a few screenfuls of a canvas of this size.
    void sizeFor(QSize canvas);
    /// Lets go of each raster whose art, the last that it was drawn for, is gone, as the arts of a screen that was
    /// left for good are, and that has not been drawn since the last time; rather than keeping them until newer ones
    /// crowd them out. A screen that builds its rows anew lets go of the arts they were drawn for before it draws the
    /// new ones, which look the same: a picture that took a frame to decode is not decoded again for them.
    void forgetUnused();

private:
    /// What a raster was made for, with Reuse::ByValue.
    struct Made {
        std::variant<PictureArt, TextArt> art;
        Size box;
        float density = 0;

        bool operator==(const Made&) const = default;
    };

    struct Kept {
        Raster raster;
        std::optional<Made> made;
        std::weak_ptr<const Art> user;
        /// The count of forgetUnused() calls when it was last drawn.
        std::uint64_t drawn = 0;
    };

    /// With `keyIsWhole`, the key holds all that the raster is made from, and a whole drawing takes it again too.
    Raster cached(const QByteArray& key, const std::shared_ptr<const Art>& user, const std::function<Raster()>& make,
                  std::optional<Made> made = std::nullopt, bool keyIsWhole = false);

    Pictures& pictures_;
    Typesetter& typesetter_;
    Reuse reuse_;
    QCache<QByteArray, Kept> cache_;
    std::uint64_t forgettings_ = 0;
};

} // namespace pikora
