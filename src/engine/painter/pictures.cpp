#include "engine/painter/pictures.h"

#include "engine/painter/qt.h"

#include <QImageReader>
#include <QPainter>

#include <array>

#include <sys/stat.h>

namespace pikora {
namespace {

/// A resource may have sharper twins, named by a suffix, for where it is drawn at a larger scale. The sharpest first.
struct DenseTwin {
    const char* suffix;
    int density;
    float fromScale;
};
constexpr std::array denseTwins{DenseTwin{"@4x", 4, 3}, DenseTwin{"@2x", 2, 1.5F}};

constexpr auto format = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype decodedBytes = 16 << 20;
/// A picture of no more than this many pixels' bytes, as of 512×512 pixels, such as an icon, an avatar or a team's
/// logo, is kept decoded: it is drawn at several sizes, and decoding even a small one takes a millisecond, which a
/// frame in which it first shows has not to spare. They are kept apart from sheets and masks, which they would crowd
/// out.
constexpr qsizetype smallBytes = 512 * 512 * 4;
constexpr qsizetype smallPicturesBytes = 8 << 20;
constexpr qsizetype everyBytes = 256 << 20;
constexpr qsizetype decodableFiles = 256;
/// A file that claims more pixels than a camera takes is not decoded.
constexpr qint64 mostPixels = 50'000'000;
constexpr int mostMegabytes = 200;
/// What a file without an alpha channel decodes to; a palette may hold transparent colours, so it is not among them.
constexpr std::array opaqueFormats{QImage::Format_RGB32,       QImage::Format_RGB888, QImage::Format_Grayscale8,
                                   QImage::Format_Grayscale16, QImage::Format_RGB16,  QImage::Format_RGBX64};

/// Reads by content, since a server's pictures are often named for another format.
class Reader : public QImageReader {
public:
    explicit Reader(const std::filesystem::path& path) : QImageReader(QString::fromStdString(path)) {
        setDecideFormatFromContent(true);
        setAutoTransform(true);
        setAllocationLimit(mostMegabytes);
    }
};

QImage scaled(const QImage& picture, QSize size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio) {
    return picture.scaled(size.expandedTo({1, 1}), mode, Qt::SmoothTransformation);
}

void drawPill(QPainter& painter, const QImage& picture, QRect box) {
    const QImage tall = picture.scaledToHeight(box.height(), Qt::SmoothTransformation);
    const int cap = std::min({box.height(), box.width(), tall.width() - 1}) / 2;
    painter.drawImage(box.topLeft(), tall, QRect(0, 0, cap, box.height()));
    painter.drawImage(box.adjusted(cap, 0, -cap, 0), tall, tall.rect().adjusted(cap, 0, -cap, 0));
    painter.drawImage(box.topLeft() + QPoint(box.width() - cap, 0), tall,
                      QRect(tall.width() - cap, 0, cap, box.height()));
}

void drawFitted(QPainter& painter, const QImage& picture, QRect box, Fit fit) {
    if (fit == Fit::Pill)
        return drawPill(painter, picture, box);
    // A box of the picture's own shape is filled exactly, whichever way its size was rounded.
    const QSize contained = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
    const bool sameShape = box.width() - contained.width() <= 2 && box.height() - contained.height() <= 2;
    if (fit == Fit::Stretch || sameShape)
        return painter.drawImage(box.topLeft(), scaled(picture, box.size()));
    if (fit == Fit::Cover) {
        const QSize kept = box.size().scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        const QPoint corner((picture.width() - kept.width()) / 2, (picture.height() - kept.height()) / 2);
        return painter.drawImage(box.topLeft(), scaled(picture.copy({corner, kept}), box.size()));
    }
    const QPoint margin((box.width() - contained.width()) / 2, (box.height() - contained.height()) / 2);
    painter.drawImage(box.topLeft() + margin, scaled(picture, contained));
}

/// Replaces each pixel by `combine` of it and the pixel of `other`, which has the same size, at the same place.
void combine(QImage& picture, const QImage& other, auto combine) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* others = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        std::transform(pixels, pixels + picture.width(), others, pixels, combine);
    }
}

QRgb multiplied(QRgb a, QRgb b) {
    return qRgba(qRed(a) * qRed(b) / 255, qGreen(a) * qGreen(b) / 255, qBlue(a) * qBlue(b) / 255,
                 qAlpha(a) * qAlpha(b) / 255);
}

/// Multiplies the picture by the tint, cut to a rounded rectangle.
void applyTint(QImage& picture, const Paint& tint, double radius) {
    QImage sheet(picture.size(), format);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQt(tint, sheet.rect()));
    painter.drawRoundedRect(sheet.rect(), radius, radius);
    painter.end();
    combine(picture, sheet, multiplied);
}

void applyMask(QImage& picture, const QImage& mask) {
    combine(picture, scaled(mask, picture.size()), [](QRgb pixel, QRgb light) {
        const int kept = qGreen(light);
        return multiplied(pixel, qRgba(kept, kept, kept, kept));
    });
}

} // namespace

Pictures::Pictures(const platform::Files& files, Keeping keeping)
    : files_(files), keeping_(keeping), every_(everyBytes), decoded_(decodedBytes), small_(smallPicturesBytes),
      decodable_(decodableFiles) {}

std::optional<PictureInfo> Pictures::describe(const File& file) {
    if (file.folder != Folder::Resource || file.name.empty())
        return readHeader(file);
    const auto [entry, isNew] = resources_.try_emplace(file.name);
    if (isNew) {
        entry->second = readHeader(file);
        if (!entry->second)
            missing_.insert(file.name);
    }
    return entry->second;
}

bool Pictures::decodes(const File& file) {
    const auto header = readHeader(file);
    const auto path = header ? files_.path(file) : std::nullopt;
    if (!path)
        return false;
    const QByteArray key = cacheKey(file.name, file.folder, header->revision);
    if (const bool* known = decodable_.object(key))
        return *known;
    const bool decodable = !Reader(*path).read().isNull();
    decodable_.insert(key, new bool(decodable));
    return decodable;
}

QImage Pictures::render(const PictureArt& art, Size box, QSize pixels) {
    const QRect place = QRectF(art.placement.x * pixels.width(), art.placement.y * pixels.height(),
                               art.placement.width * pixels.width(), art.placement.height * pixels.height())
                            .toRect();
    const QImage source = pixelsOf(art, place.size());
    if (source.isNull() || place.isEmpty())
        return {};
    QImage picture(pixels, format);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawFitted(painter, source, place, art.fit);
    painter.end();

    const double density = pixels.width() / box.width;
    if (art.blur > 0)
        picture = blurred(picture, art.blur * density);
    if (art.tint != Paint() || art.radius > 0)
        applyTint(picture, art.tint, art.radius * density);
    if (!art.mask.empty() && describe(art.mask)) {
        if (const QImage mask = decode(art.mask, 0, true); !mask.isNull())
            applyMask(picture, mask);
    }
    return picture;
}

std::optional<PictureInfo> Pictures::readHeader(const File& file) const {
    const auto path = files_.path(file);
    struct stat status = {};
    if (!path || ::stat(path->c_str(), &status) != 0)
        return std::nullopt;
    Reader reader(*path);
    QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > mostPixels)
        return std::nullopt;
    if (reader.format() == "jpeg" && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    // Only the app's own pictures may hide what lies beneath them: a downloaded one can have a sound header over
    // data that does not decode, and must then let the stand-in behind it show.
    const bool opaque = file.folder == Folder::Resource && std::ranges::count(opaqueFormats, reader.imageFormat()) > 0;
    return PictureInfo{{static_cast<float>(size.width()), static_cast<float>(size.height())},
                       qHashMulti(0, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec),
                       opaque};
}

QImage Pictures::pixelsOf(const PictureArt& art, QSize wanted) {
    const bool isFrame = !art.source.empty();
    File file = art.file;
    QRect source = toQt(art.source).toRect();
    if (const auto info = file.folder == Folder::Resource ? describe(file) : std::nullopt) {
        const Size natural = isFrame ? art.source.size() : info->size;
        const float scale = std::min(wanted.width() / natural.width, wanted.height() / natural.height);
        for (const auto& [suffix, density, fromScale] : denseTwins) {
            const File twin = art.file.name.substr(0, art.file.name.rfind('.')) + suffix + ".png";
            if (scale >= fromScale && files_.exists(twin)) {
                file = twin;
                source = {source.topLeft() * density, source.size() * density};
                break;
            }
        }
    }
    const QImage whole = decode(file, art.revision, isFrame);
    return isFrame ? whole.copy(source) : whole;
}

QImage Pictures::decode(const File& file, std::uint64_t revision, bool keep) {
    if (keeping_ == Keeping::Every) {
        const QByteArray key = cacheKey(file.name, file.folder, revision);
        if (const QImage* kept = every_.object(key))
            return *kept;
        const auto path = files_.path(file);
        QImage picture = path ? Reader(*path).read() : QImage();
        picture.convertTo(format);
        picture.setDevicePixelRatio(1);
        every_.insert(key, new QImage(picture), std::max<qsizetype>(picture.sizeInBytes(), 1));
        return picture;
    }
    const QByteArray key = cacheKey(file.name, file.folder, revision);
    if (const QImage* kept = keep ? decoded_.object(key) : small_.object(key))
        return *kept;
    const auto path = files_.path(file);
    QImage picture = path ? Reader(*path).read() : QImage();
    picture.convertTo(format);
    picture.setDevicePixelRatio(1);
    if (keep)
        decoded_.insert(key, new QImage(picture), std::min(picture.sizeInBytes(), decodedBytes));
    else if (picture.sizeInBytes() <= smallBytes)
        small_.insert(key, new QImage(picture), picture.sizeInBytes());
    return picture;
}

QImage blurred(const QImage& picture, double radius) {
    // Averaging down and interpolating up again, in two steps, is close enough to a bell and costs next to nothing.
    const QSize coarse = picture.size() / std::max(radius, 1.0);
    return scaled(scaled(scaled(picture, coarse), coarse * 3), picture.size());
}

} // namespace pikora
