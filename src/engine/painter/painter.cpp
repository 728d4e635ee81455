#include "engine/painter/painter.h"

#include "engine/displayList.h"
#include "engine/painter/backdrop.h"
#include "engine/painter/layers.h"
#include "engine/painter/motion.h"
#include "engine/painter/pictures.h"
#include "engine/painter/qt.h"
#include "engine/painter/rasters.h"
#include "engine/painter/typesetter.h"

#include <QBuffer>
#include <QPainter>
#include <QRegion>

#include <array>
#include <cmath>
#include <span>

namespace pikora {
namespace {

/// Draws one item.
class ItemPainter {
public:
    /// `ground`, given, is the colour of the plain sheet on which a layer's picture lies.
    ItemPainter(QPainter& painter, Rasters& rasters, Layers& layers, const DrawItem& item,
                std::optional<QRgb> ground = std::nullopt)
        : painter_(painter), rasters_(rasters), layers_(layers), item_(item), size_(item.art->size),
          scale_(item.transform.scale()), ground_(ground) {}

    void operator()(const ShapeArt& shape) const {
        // An upright shape in a plain colour is drawn in pixels, on its snapped frame, cut by the clip.
        const bool upright = item_.transform.upright();
        if (upright && shape.fill.from == shape.fill.to)
            return drawUpright(shape);
        // Qt traces a turned curve, and steps a gradient, along each run of a row from where the run starts, which a
        // clip moves: such a shape is drawn whole where it shows, so that any part of a frame drawn by itself gives
        // the same pixels.
        const QRect shown = shownOnCanvas();
        if (shown.isEmpty())
            return;
        if (!upright) {
            const Transform& to = item_.transform;
            const Raster traced =
                rasters_.shape(shape, size_, {to.a, to.b, to.c, to.d, to.tx, to.ty}, shown, item_.art);
            return painter_.drawImage(traced.offset, traced.pixels);
        }
        // Moved by whole pixels, so that it lies on its pixels as in its place; and kept for wherever it shows
        // alike, as a card that slides does.
        const auto dx = static_cast<float>(-shown.x());
        const auto dy = static_cast<float>(-shown.y());
        DrawItem moved = item_;
        moved.frame = item_.frame.moved(dx, dy);
        moved.reach = item_.reach.moved(dx, dy);
        moved.transform.tx += dx;
        moved.transform.ty += dy;
        const Rect& frame = moved.frame;
        const QByteArray key =
            cacheKey('g', toQt(shape.fill.from).rgba64(), toQt(shape.fill.to).rgba64(), shape.fill.axis, shape.radius,
                     shape.strokeWidth, toQt(shape.stroke).rgba64(), shape.shadow, scale_.x, scale_.y, frame.x, frame.y,
                     frame.width, frame.height, shown.width(), shown.height());
        const Raster whole = rasters_.drawn(key, item_.art, [&] {
            QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter within(&image);
            ItemPainter(within, rasters_, layers_, moved).drawUpright(shape);
            within.end();
            return image;
        });
        painter_.drawImage(shown.topLeft(), whole.pixels);
    }

    void operator()(const LineArt& line) const {
        // Traced whole, so that any part of a frame drawn by itself gives the same pixels, and faded as it is placed.
        const Transform& to = item_.transform;
        const Raster traced = rasters_.line(line, {to.a, to.b, to.c, to.d, to.tx, to.ty}, item_.art);
        painter_.drawImage(traced.offset, traced.pixels);
    }

    void operator()(const PictureArt& picture) const {
        if (picture.file.name.empty())
            return;
        const Point density = rasterDensity();
        const QSize pixels =
            density == scale_ && item_.transform.upright()
                ? toQt(item_.frame).toRect().size()
                : QSizeF(size_.width * density.x, size_.height * density.y).toSize().expandedTo({1, 1});
        draw(rasters_.picture(picture, size_, pixels, item_.art), density == scale_,
             {static_cast<float>(pixels.width()) / size_.width, static_cast<float>(pixels.height()) / size_.height});
    }

    void operator()(const TextArt& text) const {
        const float density = std::max(rasterDensity().x, rasterDensity().y);
        draw(rasters_.text(text, size_, density, item_.art), Point{density, density} == scale_, {density, density});
    }

    void operator()(const BitmapArt& art) const {
        if (!art.bitmap)
            return;
        const QImage image(reinterpret_cast<const uchar*>(art.bitmap->pixels.data()), art.bitmap->width,
                           art.bitmap->height, QImage::Format_ARGB32_Premultiplied);
        QRectF target({}, QSizeF(image.size()).scaled(size_.width, size_.height, Qt::KeepAspectRatio));
        target.moveCenter({size_.width / 2, size_.height / 2});
        const QPointF density(image.width() / target.width(), image.height() / target.height());
        const QTransform within = QTransform::fromTranslate(target.x(), target.y());
        const Transform& to = item_.transform;
        const QTransform placing = QTransform::fromScale(1 / density.x(), 1 / density.y()) * within *
                                   QTransform(to.a, to.b, to.c, to.d, to.tx, to.ty);
        const QRect shown = shownOnCanvas();
        if (shown.isEmpty())
            return;
        painter_.resetTransform();
        painter_.drawImage(shown.topLeft(), resample(image, {}, placing, shown));
    }

    void operator()(const LayerArt& layer) const {
        if (ground_) {
            const QPoint at = toQt(item_.frame).toRect().topLeft();
            const QRect whole(QPoint(), QSizeF(size_.width, size_.height).toSize());
            const QRect needed =
                painter_.hasClipping() ? painter_.clipBoundingRect().toAlignedRect().translated(-at) & whole : whole;
            return copy(layers_.onGround(layer, needed), needed, needed, at);
        }
        const Layers::Picture& picture = layers_.picture(layer, size_);
        if (picture.opaque || !placedAsIs(scale_ == Point{1, 1}))
            return draw({picture.pixels}, scale_ == Point{1, 1}, {1, 1});
        painter_.setRenderHint(QPainter::Antialiasing, false);
        const QPoint at = toQt(item_.frame).toRect().topLeft();
        const QRect& used = picture.used;
        for (std::size_t top = 0; top < picture.rows.size();) {
            const Layers::Fill fill = picture.rows[top].fill;
            std::size_t bottom = top;
            for (; bottom < picture.rows.size() && picture.rows[bottom].fill == fill; ++bottom) {
            }
            const QRect run(used.left(), used.top() + static_cast<int>(top), used.width(),
                            static_cast<int>(bottom - top));
            if (fill != Layers::Fill::Clear)
                copy(picture.pixels, run, fill == Layers::Fill::Opaque ? run : QRect(), at);
            top = bottom;
        }
    }

private:
    /// The whole pixels of the canvas that the item may touch.
    QRect shownOnCanvas() const {
        return toQt(item_.reach).toAlignedRect() & QRect(0, 0, painter_.device()->width(), painter_.device()->height());
    }

    /// An upright shape in pixels, on its snapped frame.
    void drawUpright(const ShapeArt& shape) const {
        const double unit = std::min(scale_.x, scale_.y);
        const QRectF box = toQt(item_.frame);
        const double radius = std::min({shape.radius * unit, box.width() / 2, box.height() / 2});
        if (shape.shadow.blur > 0)
            drawShadow(shape.shadow, box.toRect(), radius, unit);
        const bool filled = shape.fill.from.alpha > 0 || shape.fill.to.alpha > 0;
        if (filled && radius <= 0) {
            // Filled as a rectangle of whole pixels, which is quicker than as a shape, as a screen's dim is.
            painter_.fillRect(box.toRect(), toQt(shape.fill, box));
        } else if (filled && 2 * std::ceil(radius) <= std::min(box.width(), box.height())) {
            fillRounded(box.toRect(), radius, toQt(shape.fill, box));
        } else if (filled) {
            painter_.setRenderHint(QPainter::Antialiasing, radius > 0);
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(toQt(shape.fill, box));
            painter_.drawRoundedRect(box, radius, radius);
        }
        if (shape.strokeWidth > 0) {
            const double half = std::max(std::round(shape.strokeWidth * unit), 1.0) / 2;
            painter_.setRenderHint(QPainter::Antialiasing);
            painter_.setPen(QPen(toQt(shape.stroke), 2 * half, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRoundedRect(box.adjusted(half, half, -half, -half), radius - half, radius - half);
        }
    }

    /// A rounded rectangle on whole pixels, as the painter would draw it: its straight middle filled as rectangles,
    /// and only its corners traced as curves, since tracing the whole of a large card costs as much for each clipped
    /// part of it that shows as for all of it.
    void fillRounded(QRect box, double radius, const QBrush& brush) const {
        const int corner = static_cast<int>(std::ceil(radius));
        const int between = box.width() - 2 * corner;
        painter_.setRenderHint(QPainter::Antialiasing, false);
        for (const QRect& band : {QRect(box.left() + corner, box.top(), between, corner),
                                  QRect(box.left(), box.top() + corner, box.width(), box.height() - 2 * corner),
                                  QRect(box.left() + corner, box.bottom() - corner + 1, between, corner)}) {
            if (!band.isEmpty())
                painter_.fillRect(band, brush);
        }
        const QRect clip = painter_.hasClipping()
                               ? painter_.clipBoundingRect().toAlignedRect()
                               : QRect(0, 0, painter_.device()->width(), painter_.device()->height());
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(brush);
        // Each corner is traced as the corner of a card just large enough to have it, which gives the same pixels
        // there: the rows of a whole tall card would be traced for each corner. In a plain colour at full strength,
        // that card is traced once and kept, as tracing with a see-through colour is slow; blending its pixels
        // rounds as tracing over the canvas would. Not a corner of one pixel, which Qt traces a little otherwise
        // depending on where the card lies.
        const QSize least(std::min(box.width(), 2 * corner + 2), std::min(box.height(), 2 * corner + 2));
        const QImage traced = brush.style() == Qt::SolidPattern && painter_.opacity() >= 1 && radius > 1
                                  ? rasters_.corners(radius, brush.color().rgba64(), least, item_.art).pixels
                                  : QImage();
        for (const bool right : {false, true}) {
            for (const bool bottom : {false, true}) {
                const QPoint at(right ? box.right() + 1 - corner : box.left(),
                                bottom ? box.bottom() + 1 - corner : box.top());
                const QRect part = QRect(at, QSize(corner, corner)) & clip;
                if (part.isEmpty())
                    continue;
                const QPoint from(right ? box.right() + 1 - least.width() : box.left(),
                                  bottom ? box.bottom() + 1 - least.height() : box.top());
                if (!traced.isNull()) {
                    painter_.drawImage(part.topLeft(), traced, part.translated(-from));
                    continue;
                }
                painter_.setClipRect(part);
                painter_.drawRoundedRect(QRectF(QRect(from, least)), radius, radius);
            }
        }
        painter_.setClipRect(clip);
    }

    /// The pixels a unit at which to raster the art.
    Point rasterDensity() const {
        const float limit = std::sqrt(mostRasterPixels / (size_.width * size_.height));
        // While it zooms, a few rasters in doubling sizes serve all frames.
        if (const float largest = std::max(scale_.x, scale_.y); item_.zooming || largest > limit) {
            const float density = std::min(std::exp2(std::ceil(std::log2(largest) - 0.25F)), limit);
            return {density, density};
        }
        return scale_;
    }

    /// Whether the art's pixels are placed unscaled at whole pixels, and so only copied.
    bool placedAsIs(bool atScale) const {
        return atScale && item_.transform.upright() && item_.transform.a > 0 && item_.transform.d > 0;
    }

    void draw(const Raster& raster, bool atScale, Point density) const {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        if (placedAsIs(atScale))
            return copy(raster.pixels, raster.pixels.rect(), raster.opaqueMiddle,
                        toQt(item_.frame).toRect().topLeft() + raster.offset);
        // Resampled whole where it shows, so that any part of the frame drawn by itself gives the same pixels.
        const Transform& to = item_.transform;
        const QTransform placing =
            QTransform::fromScale(1 / density.x, 1 / density.y) * QTransform(to.a, to.b, to.c, to.d, to.tx, to.ty);
        const QRect shown = shownOnCanvas();
        if (shown.isEmpty())
            return;
        painter_.resetTransform();
        painter_.drawImage(shown.topLeft(), rasters_.resampled(raster, placing, shown, item_.art).pixels);
    }

    /// Copies `part` of the pixels, whose corner goes to `at`, where it shows within the clip: its opaque middle as
    /// it is, and blends the rest. Blending an opaque pixel costs about what copying it does, while each piece drawn
    /// costs something for each row that it spans: the middle is copied by itself only where it spans the whole width
    /// that shows, so that the sides of a tall picture, or the edge of one sliding in, are not blended as slivers of
    /// their own, row by row.
    void copy(const QImage& pixels, QRect part, QRect middle, QPoint at) const {
        if (painter_.hasClipping())
            part &= painter_.clipBoundingRect().toAlignedRect().translated(-at);
        if (part.isEmpty())
            return;
        middle &= part;
        if (middle.isEmpty() || middle.width() != part.width())
            return painter_.drawImage(at + part.topLeft(), pixels, part);
        // The same pixels, read as having no alpha channel.
        const QImage solid(pixels.constScanLine(middle.top()) + middle.left() * sizeof(QRgb), middle.width(),
                           middle.height(), pixels.bytesPerLine(), QImage::Format_RGB32);
        painter_.drawImage(at + middle.topLeft(), solid);
        for (const QRect& rest :
             {QRect(part.left(), part.top(), part.width(), middle.top() - part.top()),
              QRect(part.left(), middle.bottom() + 1, part.width(), part.bottom() - middle.bottom())}) {
            if (!rest.isEmpty())
                painter_.drawImage(at + rest.topLeft(), pixels, rest);
        }
    }

    void drawShadow(const Shadow& shadow, QRect box, double radius, double unit) const {
        const int blur = std::max(qRound(shadow.blur * unit), 1);
        const QImage pattern = rasters_.shadow(qRound(radius), blur, shadow.color, item_.art).pixels;
        const QRect area = box.adjusted(-blur, -blur, blur, blur).translated(0, qRound(shadow.offsetY * unit));
        // Each axis has a near end, a stretched middle and a far end: {start in the pattern, length there, start,
        // length}.
        const auto cuts = [middle = pattern.width() / 2](int start, int length) {
            const int end = std::min(middle, length / 2);
            return std::array{std::array{0, end, start, end}, std::array{end, 1, start + end, length - 2 * end},
                              std::array{2 * middle + 1 - end, end, start + length - end, end}};
        };
        // Unsmoothed, even as it fades: a stretched piece is one row or column of the pattern.
        const bool smooth = painter_.testRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const auto& x : cuts(area.x(), area.width())) {
            for (const auto& y : cuts(area.y(), area.height())) {
                // The middle lies under the shape.
                if (const QRect piece(x[2], y[2], x[3], y[3]);
                    !piece.isEmpty() && (x[1] != 1 || y[1] != 1 || !box.contains(piece)))
                    painter_.drawImage(piece, pattern, QRect(x[0], y[0], x[1], y[1]));
            }
        }
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

    QPainter& painter_;
    Rasters& rasters_;
    Layers& layers_;
    const DrawItem& item_;
    Size size_;
    Point scale_;
    std::optional<QRgb> ground_;
};

/// Opaque parts smaller than this are not worth following.
constexpr int leastCover = 64 * 64;

/// Whether the item is the picture of a layer, with transparent pixels, that is only placed.
bool placedWithGaps(const DrawItem& item) {
    const auto* layer = std::get_if<LayerArt>(&item.art->content);
    return layer && !layer->opaque && item.alpha >= 1 &&
           item.transform == Transform::of({item.frame.x, item.frame.y}, {1, 1});
}

/// Pixels within `clip` in which the item hides what lies behind it, in parts large enough to be worth following.
QRegion coverOf(const DrawItem& item, Layers& layers, bool onGround, const QRect& clip) {
    const auto large = [](const QRect& part) { return qint64{part.width()} * part.height() >= leastCover; };
    if (!placedWithGaps(item)) {
        const QRect cover = toQt(opaquePart(item)).toRect() & clip;
        return large(cover) ? QRegion(cover) : QRegion();
    }
    // Brought up to date before anything is drawn, on a ground or not, so that texts are set in one order.
    const Layers::Picture& picture = layers.picture(std::get<LayerArt>(item.art->content), item.art->size);
    const QRect shown = toQt(item.reach).toRect() & clip;
    if (const QRect whole = toQt(item.frame).toRect() & shown; onGround)
        return large(whole) ? QRegion(whole) : QRegion();
    // Of a picture that is only placed, the parts that its pixels fill, such as the insides of a page's cards.
    QRegion cover;
    for (const QRect& part : picture.solid) {
        if (const QRect hides = part.translated(qRound(item.frame.x), qRound(item.frame.y)) & shown; large(hides))
            cover += hides;
    }
    return cover;
}

/// Of each picture of a layer that is only placed and has gaps, the colour of the plain sheet right beneath all of
/// it, if one is, such as a card or a row on a list's paper or a page of a pager on its screen's ground, and if the
/// picture is ready laid on it where it shows within `area`.
std::vector<std::optional<QRgb>> groundsOf(std::span<const DrawItem> list, Rect area, Layers& layers) {
    std::vector<std::optional<QRgb>> grounds(list.size());
    // From the front, as the pictures are brought up to date before a frame is drawn, so that texts are set in one
    // order.
    for (std::size_t index = list.size(); index-- > 0;) {
        const DrawItem& item = list[index];
        if (!placedWithGaps(item))
            continue;
        const Rect shown = item.frame.intersected(item.reach);
        for (std::size_t below = index; below-- > 0;) {
            const DrawItem& under = list[below];
            if (!under.reach.intersects(shown))
                continue;
            const auto fill = plainFill(under);
            const QRect needed =
                toQt(shown.intersected(area)).toRect().translated(-toQt(item.frame).toRect().topLeft());
            if (fill && under.frame.intersected(under.reach).contains(shown) &&
                layers.readyOnGround(std::get<LayerArt>(item.art->content), item.art->size, toQt(*fill).rgba(), needed))
                grounds[index] = toQt(*fill).rgba();
            break;
        }
    }
    return grounds;
}

/// Draws each item only where nothing in front of it hides it: the sheet behind a list is not drawn under the list's
/// tiles, nor the backdrop copied there.
void drawItems(QPainter& painter, Rasters& rasters, Layers& layers, std::span<const DrawItem> list, const QRegion& area,
               const QImage* backdrop) {
    const QRect bounds = area.boundingRect();
    const std::vector<std::optional<QRgb>> grounds = groundsOf(list, fromQt(bounds), layers);
    std::vector<QRegion> shows(list.size());
    QRegion hidden;
    for (std::size_t index = list.size(); index-- > 0;) {
        const DrawItem& item = list[index];
        const QRegion clip = area & toQt(item.reach).toRect();
        if (clip.isEmpty())
            continue;
        shows[index] = hidden.isEmpty() ? clip : clip - hidden;
        QRegion cover = coverOf(item, layers, grounds[index].has_value(), clip.boundingRect());
        hidden += clip.rectCount() > 1 ? cover & clip : cover;
    }
    if (backdrop) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& pixels : area - hidden)
            painter.drawImage(pixels.topLeft(), *backdrop, pixels);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        const DrawItem& item = list[index];
        // A clip of one rectangle keeps to Qt's quickest ways of copying and filling.
        for (const QRect& part : shows[index]) {
            // Each item starts from the same state, whatever the one before it left: a rectangle of whole pixels
            // filled with the smoothing that a rounded card before it turned on covers its last row a level short.
            painter.resetTransform();
            painter.setClipRect(part);
            painter.setOpacity(item.alpha);
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Pictures are smoothed where they are scaled or turned: blending one that is placed as it is takes Qt
            // nearly twice as long with smoothing on, for the same pixels. What fades keeps it, as Qt then rounds
            // another way, and not more slowly.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, item.alpha < 1);
            std::visit(ItemPainter(painter, rasters, layers, item, grounds[index]), item.art->content);
        }
    }
}

} // namespace

Painter::Painter(const platform::Files& files)
    : files_(files), pictures_(std::make_unique<Pictures>(files)), typesetter_(std::make_unique<Typesetter>(files)),
      rasters_(std::make_unique<Rasters>(*pictures_, *typesetter_)) {
    const Layers::Draw draw = [this](QPainter& painter, std::span<const DrawItem> list, const QRegion& area,
                                     const QImage* backdrop) {
        drawItems(painter, *rasters_, *layers_, list, area, backdrop);
    };
    layers_ = std::make_unique<Layers>(draw);
    backdrop_ = std::make_unique<Backdrop>(draw);
    motion_ = std::make_unique<Motion>();
}

Painter::~Painter() = default;

Size Painter::measure(const std::string& text, const TextStyle& style) {
    return typesetter_->measure(text, style);
}

std::optional<PictureInfo> Painter::describe(const File& picture) {
    return pictures_->describe(picture);
}

bool Painter::decodes(const File& picture) {
    return pictures_->decodes(picture);
}

std::string Painter::encode(const DisplayList& list, Size pixels, const Encoding& encoding) {
    const bool jpeg = encoding.format == PictureFormat::Jpeg;
    QImage canvas(qRound(pixels.width), qRound(pixels.height), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&canvas);
    drawItems(painter, *rasters_, *layers_, list, toQt(Rect{0, 0, pixels.width, pixels.height}).toRect(), nullptr);
    painter.end();

    // For PNG, Qt reads the quality as the effort to compress; a light one keeps a share card from stalling a frame.
    constexpr int quickPng = 80;
    QBuffer file;
    const bool saved = canvas.save(&file, jpeg ? "JPEG" : "PNG", jpeg ? qRound(encoding.quality * 100) : quickPng);
    return saved ? file.data().toStdString() : std::string();
}

void Painter::paint(const DisplayList& list, QImage& canvas, Rect area) {
    paint(list, canvas, std::span(&area, 1));
}

void Painter::paint(const DisplayList& list, QImage& canvas, std::span<const Rect> parts) {
    QRegion area;
    for (const Rect& part : parts)
        area += toQt(part).toRect();
    rasters_->sizeFor(canvas.size());
    backdrop_->paint(list, canvas, motion_->move(list, canvas, area, *layers_));
    motion_->drawn(list, canvas);
    // Not before: a piece built anew may take over the picture of the one it replaced.
    layers_->keepOnly(list);
    // Only now does nothing here keep the arts of an earlier frame.
    if (std::exchange(forgetting_, false))
        rasters_->forgetUnused();
}

QImage Painter::drawAfresh(const DisplayList& list, QSize size) {
    if (!freshPictures_) {
        freshPictures_ = std::make_unique<Pictures>(files_, Pictures::Keeping::Every);
        freshRasters_ = std::make_unique<Rasters>(*freshPictures_, *typesetter_, Rasters::Reuse::ByValue);
        freshLayers_ = std::make_unique<Layers>(
            [this](QPainter& painter, std::span<const DrawItem> items, const QRegion& area, const QImage* backdrop) {
                drawItems(painter, *freshRasters_, *freshLayers_, items, area, backdrop);
            },
            Layers::Keeping::Whole);
    }
    freshRasters_->sizeFor(size);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    drawItems(painter, *freshRasters_, *freshLayers_, list, QRegion(canvas.rect()), nullptr);
    painter.end();
    freshLayers_->keepOnly(list);
    return canvas;
}

void Painter::forgetUnused() {
    forgetting_ = true;
}

bool Painter::prepare(const DisplayList& upcoming) {
    return layers_->prepare(upcoming);
}

QFont Painter::font(const std::string& designName, int pixelSize) const {
    return typesetter_->font(designName, pixelSize);
}

const std::set<std::string>& Painter::missingArt() const {
    return pictures_->missing();
}

} // namespace pikora
