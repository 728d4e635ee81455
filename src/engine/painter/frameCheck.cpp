/*
 * Compares a frame as shown with the same frame drawn afresh, pixel by pixel, and puts any
 * difference into words and pictures. The comparison gathers a count, the largest deviation, a
 * surrounding box and a marked picture, and gives nothing when the frames match. The report then
 * saves all three pictures beside each other and names them in one sentence.
 */
#include "engine/painter/frameCheck.h"

#include "base/text.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pikora {

std::optional<FrameDifference> differenceOf(const QImage& shown, const QImage& fresh) {
    // Frames of different size cannot be matched up, so every pixel counts as different and no
    // marked picture is made.
    if (shown.size() != fresh.size())
        return FrameDifference{.pixels = qint64{fresh.width()} * fresh.height(), .largest = 255, .box = fresh.rect()};
    // One 32-bit word for each pixel lets rows be compared as plain memory.
    const QImage one = shown.convertToFormat(QImage::Format_RGB32);
    const QImage other = fresh.convertToFormat(QImage::Format_RGB32);
    FrameDifference found;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        // Equal rows are passed over in one step. A row can also fail this through the unused top
        // byte alone, which the mask below leaves out.
        if (std::memcmp(a, b, static_cast<std::size_t>(one.width()) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < one.width(); ++x) {
            if (((a[x] ^ b[x]) & RGB_MASK) == 0)
                continue;
            // Made only at the first difference, so equal frames cost no copy. The fresh frame is
            // darkened to a quarter of its grey, so that the marks stand out.
            if (found.picture.isNull()) {
                found.picture = other.copy();
                for (int row = 0; row < found.picture.height(); ++row) {
                    auto* pixels = reinterpret_cast<QRgb*>(found.picture.scanLine(row));
                    for (int column = 0; column < found.picture.width(); ++column) {
                        const int grey = qGray(pixels[column]) / 4;
                        pixels[column] = qRgb(grey, grey, grey);
                    }
                }
            }
            // The channel that is furthest off counts: (10, 20, 30) against (12, 15, 30) gives 5.
            const int by = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                     std::abs(qBlue(a[x]) - qBlue(b[x]))});
            ++found.pixels;
            found.largest = std::max(found.largest, by);
            found.box |= QRect(x, y, 1, 1);
            // Even a difference of one level shows.
            found.picture.setPixel(x, y, qRgb(255, std::min(255, 64 + 4 * by), 0));
        }
    }
    if (found.pixels == 0)
        return std::nullopt;
    return found;
}

// `stem` is a path without an ending: out/frame gives out/frame-shown.png and its two companions.
std::string report(const FrameDifference& difference, const QImage& shown, const QImage& fresh,
                   const std::filesystem::path& stem) {
    std::error_code ignored;
    std::filesystem::create_directories(stem.parent_path(), ignored);
    const auto save = [&](const QImage& picture, std::string_view what) {
        const std::string path = concat(stem.string(), what, ".png");
        picture.save(QString::fromStdString(path));
        return path;
    };
    save(shown, "-shown");
    save(fresh, "-fresh");
    const QRect& box = difference.box;
    return concat("differs from the same frame drawn whole from nothing in ", difference.pixels, " pixels, by up to ",
                  difference.largest, " levels, within ", box.width(), "x", box.height(), " at ", box.x(), ",", box.y(),
                  " device pixels: ", save(difference.picture, "-difference"), " and its -shown and -fresh");
}

} // namespace pikora
