/*
 * Makes ready pixels for pictures, texts, shadows, lines and shapes, and keeps them in one cache
 * shared by all kinds. A method that yields a raster pairs a key of bytes with a function that
 * paints, and cached() runs that function only when it finds nothing fit to return. Pictures and
 * texts have their transparent margins cut off on the way in, while lines and shapes get their
 * place on the canvas only after they leave the cache. forgetUnused() is meant to be called
 * between drawings, since its count of calls is what dates each entry.
 */
#include "engine/painter/rasters.h"

#include "engine/displayList.h"
#include "engine/painter/pictures.h"
#include "engine/painter/qt.h"
#include "engine/painter/typesetter.h"

#include <QPainter>

#include <cmath>
#include <span>

namespace pikora {
namespace {

constexpr qsizetype leastCacheBytes = 20 << 20;
// A canvas of 1920×1080 takes 8,294,400 bytes a screenful, so five make 41,472,000, about twice
// the least size. At 1280×720 five come to only 18,432,000, and the least size holds instead.
constexpr qsizetype cachedScreenfuls = 5;

// A new QImage holds whatever was in its memory, so it must be filled before anything is blended
// onto it.
QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Cuts off the transparent margins, and marks what is left as opaque if it is, since that is quicker to draw.
Raster trimmed(QImage image, QPoint offset) {
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    QRect used;
    bool opaque = true;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = static_cast<int>(std::find_if(row.begin(), row.end(), shows) - row.begin());
        if (first < image.width()) {
            // One past the last pixel that shows: in a row where pixels 3 to 6 show, `first` is 3
            // and `end` is 7, which gives a width of 4.
            const auto end = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
            used |= QRect(first, y, end - first, 1);
        }
        // Judged over the whole image, margins included, so an opaque image never has anything to
        // cut off. After the first row that is not opaque, no further row is tested.
        opaque = opaque && opaqueIn(image, QRect(0, y, image.width(), 1));
    }
    if (used.isEmpty())
        return {};
    // Only the label changes, not the bytes: with every alpha at 255, premultiplied colours equal
    // plain ones.
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    // The cut moves the corner: with an offset of (-6, -6) and the first pixels that show at
    // column 8 and row 9, the raster stands at (2, 3).
    Raster raster{used == image.rect() ? image : image.copy(used), offset + used.topLeft()};
    if (!opaque)
        raster.opaqueMiddle = opaqueMiddle(raster.pixels);
    return raster;
}

} // namespace

QImage resample(const QImage& pixels, QPoint offset, const QTransform& placing, const QRect& shown) {
    QImage image = blank(shown.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The left transform applies first: pixels are put on the canvas, then moved so that the
    // corner of `shown` falls on (0, 0) of the image.
    painter.setTransform(placing * QTransform::fromTranslate(-shown.x(), -shown.y()));
    painter.drawImage(offset, pixels);
    painter.end();
    return image;
}

// Needs an image of at least one pixel, at 32 bits a pixel. It fixes the width along the middle
// row and then grows up and down, so it may miss a larger rectangle elsewhere.
QRect opaqueMiddle(const QImage& image) {
    const QPoint middle = image.rect().center();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(middle.y()));
    if (qAlpha(row[middle.x()]) < 255)
        return {};
    int left = middle.x();
    int right = middle.x();
    for (; left > 0 && qAlpha(row[left - 1]) == 255; --left) {
    }
    for (; right + 1 < image.width() && qAlpha(row[right + 1]) == 255; ++right) {
    }
    int top = middle.y();
    int bottom = middle.y();
    // A row counts only if it is opaque across the full run found in the middle row; the run is
    // never narrowed to gain height.
    const auto opaqueRow = [&](int y) { return opaqueIn(image, QRect(QPoint(left, y), QPoint(right, y))); };
    for (; top > 0 && opaqueRow(top - 1); --top) {
    }
    for (; bottom + 1 < image.height() && opaqueRow(bottom + 1); ++bottom) {
    }
    const QRect found = QRect(QPoint(left, top), QPoint(right, bottom));
    // At least half must be covered: in 100×100 pixels, 80×70 is kept and 80×60 is not. The
    // products are taken in 64 bits so that large images do not overflow.
    return 2 * qint64{found.width()} * found.height() >= qint64{image.width()} * image.height() ? found : QRect();
}

Rasters::Rasters(Pictures& pictures, Typesetter& typesetter, Reuse reuse)
    : pictures_(pictures), typesetter_(typesetter), reuse_(reuse), cache_(leastCacheBytes) {}

Raster Rasters::picture(const PictureArt& art, Size box, QSize pixels, const std::shared_ptr<const Art>& user) {
    // Its corners and its blur are in units of its box: the same pixels for another box have other corners.
    const double density = art.radius > 0 || art.blur > 0 ? pixels.width() / box.width : 0;
    // In units alone a box would not tell sizes apart, so `pixels` is in the key; `box` itself
    // goes only into Made, so that by value another box is drawn anew even where the key agrees.
    return cached(
        cacheKey('p', art.file.name, art.file.folder, art.revision, art.source, art.placement, art.fit, art.tint,
                 art.mask, art.radius, art.blur, density, pixels),
        user, [&] { return trimmed(pictures_.render(art, box, pixels), {}); },
        reuse_ == Reuse::ByValue ? std::optional(Made{art, box}) : std::nullopt);
}

Raster Rasters::text(const TextArt& art, Size box, float density, const std::shared_ptr<const Art>& user) {
    const TextStyle& style = art.style;
    const auto make = [&] {
        // Room for strokes that reach outside the text's box. It is a whole number, so that taking
        // it off again in the offset is exact.
        const int margin = static_cast<int>(style.size * textOverhang * density);
        const QRectF letters(margin, margin, box.width * density, box.height * density);
        // With a margin of 6 and a box of 33×20 units at density 1.5, the letters take 49.5×30
        // pixels, rounded out to 50×30, and the image is 62×42.
        QImage image = blank(letters.toAlignedRect().size() + QSize(2 * margin, 2 * margin));
        QPainter painter(&image);
        painter.setTransform({density, 0, 0, density, letters.x(), letters.y()});
        typesetter_.draw(painter, art);
        // For a gradient the letters serve only as a stencil: SourceIn keeps their alpha and
        // replaces their colour. The transform is reset first because `letters` and the image's
        // rectangle are in pixels, and the gradient runs over the box without its margins.
        if (style.color.from != style.color.to) {
            painter.resetTransform();
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), toQt(style.color, letters));
        }
        painter.end();
        return trimmed(std::move(image), {-margin, -margin});
    };
    return cached(cacheKey('t', art.text, style.font, style.size, style.color, style.align, style.width, style.maxWidth,
                           style.maxLines, style.lineSpacing, style.letterSpacing, density),
                  user, make, reuse_ == Reuse::ByValue ? std::optional(Made{art, box, density}) : std::nullopt);
}

Raster Rasters::shadow(int radius, int blur, Color color, const std::shared_ptr<const Art>& user) {
    return cached(
        cacheKey('s', radius, blur, color), user,
        [&] {
            // The square's edge lies `blur` pixels inside the image, and the shadow fades from
            // `blur` within that edge to `blur` beyond it. With radius 8 and blur 4, `middle` is
            // 16, the image is 33×33, and the shadow is full up to 8 pixels from the middle, half
            // at 12 and gone at 16.
            const int middle = radius + 2 * blur;
            QImage image = blank({2 * middle + 1, 2 * middle + 1});
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const auto beyondCore = [&](int at) { return std::max(std::abs(at - middle) - blur, 0); };
                    const double fromEdge = std::hypot(beyondCore(x), beyondCore(y)) - radius;
                    const auto depth = static_cast<float>(std::clamp(0.5 - fromEdge / (2 * blur), 0.0, 1.0));
                    // Eases both ends of the fade so that no line shows where it starts or stops:
                    // a depth of 0.25 becomes 0.156, while 0.5 stays 0.5.
                    image.setPixelColor(x, y, toQt(color.withAlpha(color.alpha * depth * depth * (3 - 2 * depth))));
                }
            }
            return Raster{image, {-blur, -blur}};
        },
        std::nullopt, true);
}

Raster Rasters::corners(double radius, QRgba64 color, QSize size, const std::shared_ptr<const Art>& user) {
    return cached(cacheKey('c', radius, color, size), user, [&] {
        QImage image = blank(size);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba64(color));
        painter.drawRoundedRect(QRectF(image.rect()), radius, radius);
        painter.end();
        return Raster{image};
    });
}

Raster Rasters::line(const LineArt& art, const QTransform& transform, const std::shared_ptr<const Art>& user) {
    QPolygonF points;
    for (const Point& point : art.points)
        points.append({point.x, point.y});
    // Half the width at the most that the transform stretches anything, and a pixel of smoothing either side.
    const double stretch =
        std::hypot(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    // The stretch is an upper bound: scaling by 2 both ways gives 2.83, so a width of 4 reaches
    // 7.66 pixels. Round caps and joins stay within half the width; mitred ones could stick out
    // and be cut off.
    const double reach = art.width * stretch / 2 + 2;
    const QRect bounds = transform.map(points).boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    // Where it lies within a pixel tells it apart as well, so that it is traced exactly as in its place.
    const QTransform within = transform * QTransform::fromTranslate(-bounds.x(), -bounds.y());
    // The points go in as raw bytes with their length given, so zero bytes among them do not end
    // the text early.
    const std::string corners(reinterpret_cast<const char*>(art.points.data()), art.points.size() * sizeof(Point));
    // A shift by whole pixels moves `bounds` along with the line and leaves `within` as it was, so
    // the key still matches. The kept raster has no offset; only the copy returned here is given
    // one.
    Raster traced =
        cached(cacheKey('l', corners, art.width, toQt(art.color).rgba64(), within.m11(), within.m12(), within.m21(),
                        within.m22(), within.dx(), within.dy(), bounds.size()),
               user, [&] {
                   QImage image = blank(bounds.size());
                   QPainter painter(&image);
                   painter.setRenderHint(QPainter::Antialiasing);
                   painter.setTransform(within);
                   painter.setPen(QPen(toQt(art.color), art.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                   painter.drawPolyline(points);
                   painter.end();
                   return Raster{image};
               });
    // Kept for wherever it lands at the same part of a pixel.
    traced.offset = bounds.topLeft();
    return traced;
}

Raster Rasters::shape(const ShapeArt& art, Size box, const QTransform& placing, const QRect& shown,
                      const std::shared_ptr<const Art>& user) {
    const QTransform within = placing * QTransform::fromTranslate(-shown.x(), -shown.y());
    const auto make = [&] {
        QImage image = blank(shown.size());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(within);
        const QRectF whole(0, 0, box.width, box.height);
        // A radius beyond half the shorter side is cut down, so a box of 40×20 with radius 50 gets
        // 10 and becomes a pill.
        const double radius = std::min({static_cast<double>(art.radius), whole.width() / 2, whole.height() / 2});
        if (art.fill.from.alpha > 0 || art.fill.to.alpha > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQt(art.fill, whole));
            painter.drawRoundedRect(whole, radius, radius);
        }
        if (art.strokeWidth > 0) {
            // The stroke is a whole number of units wide, at least 1, and its path is drawn in by
            // half of that so that it stays inside the box. The radius shrinks by as much to keep
            // the outer edge in line with the fill; at zero or less Qt draws plain corners, which
            // the mitre join keeps sharp.
            const double half = std::max(std::round(art.strokeWidth), 1.F) / 2.0;
            painter.setPen(QPen(toQt(art.stroke), 2 * half, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(whole.adjusted(half, half, -half, -half), radius - half, radius - half);
        }
        painter.end();
        return Raster{image};
    };
    // Kept for wherever it shows alike, as a turned player that slides does.
    Raster traced =
        cached(cacheKey('u', toQt(art.fill.from).rgba64(), toQt(art.fill.to).rgba64(), art.fill.axis, art.radius,
                        art.strokeWidth, toQt(art.stroke).rgba64(), box.width, box.height, within.m11(), within.m12(),
                        within.m21(), within.m22(), within.dx(), within.dy(), shown.width(), shown.height()),
               user, make);
    traced.offset = shown.topLeft();
    return traced;
}

// The key shares the cache with those made here, which start with a letter for their kind, so it
// must not be equal to one of them.
Raster Rasters::drawn(const QByteArray& key, const std::shared_ptr<const Art>& user,
                      const std::function<QImage()>& draw) {
    return cached(key, user, [&] { return Raster{draw()}; });
}

Raster Rasters::resampled(const Raster& raster, const QTransform& placing, const QRect& shown,
                          const std::shared_ptr<const Art>& user) {
    const auto make = [&] { return Raster{resample(raster.pixels, raster.offset, placing, shown)}; };
    // QImage::cacheKey() names these very pixels, so a source that was made anew is resampled anew
    // too. The place on the canvas is in the key as well, so unlike a line, a raster that moves
    // gets a new entry.
    return cached(cacheKey('r', raster.pixels.cacheKey(), raster.offset.x(), raster.offset.y(), placing.m11(),
                           placing.m12(), placing.m21(), placing.m22(), placing.dx(), placing.dy(), shown.x(),
                           shown.y(), shown.width(), shown.height()),
                  user, make);
}

void Rasters::sizeFor(QSize canvas) {
    // The product starts from a qsizetype, which keeps it from being worked out in int. A smaller
    // limit drops entries at once.
    cache_.setMaxCost(std::max(leastCacheBytes, cachedScreenfuls * canvas.width() * canvas.height() * 4));
}

void Rasters::forgetUnused() {
    // Looking at each makes it the latest used, so the order in which the rest would go is lost; which matters little,
    // as all that is left is in use.
    for (const QByteArray& key : cache_.keys()) {
        // keys() is a copy, so entries can be removed during the loop. An entry drawn while the
        // count was 7 outlives the call made at 7, even if its art is gone, and goes at the call
        // made at 8 unless it was drawn again.
        if (const Kept* kept = cache_.object(key); kept->user.expired() && kept->drawn != forgettings_)
            cache_.remove(key);
    }
    ++forgettings_;
}

Raster Rasters::cached(const QByteArray& key, const std::shared_ptr<const Art>& user,
                       const std::function<Raster()>& make, std::optional<Made> made, bool keyIsWhole) {
    // What cannot be told the same by value is made anew each time for a whole drawing, so that a key that misses a
    // field, or pixels kept with the place they were made for, are caught: a line kept from before was once drawn
    // where it had first stood, by both painters alike.
    if (reuse_ == Reuse::ByValue && !made && !keyIsWhole)
        return make();
    // By key both sides are empty and so equal. By value, an entry made for a different art or box
    // is passed over, and the insertion below replaces it.
    if (Kept* found = cache_.object(key); found && found->made == made) {
        found->user = user;
        found->drawn = forgettings_;
        return found->raster;
    }
    Raster raster = make();
    // The cache owns the new entry and deletes it at once if it costs more than the whole limit,
    // so the local raster is returned, not the kept one. Counting the key gives even an empty
    // raster a cost.
    cache_.insert(key, new Kept{raster, std::move(made), user, forgettings_}, raster.pixels.sizeInBytes() + key.size());
    return raster;
}

} // namespace pikora
