// Picture files: their sizes, and their pixels at any size.
#pragma once

#include "engine/renderer.h"

#include <QCache>
#include <QImage>

#include <map>
#include <set>

namespace pikora {

class Pictures {
public:
    /// What stays decoded: sheets, masks and small pictures; or every file, for drawing frames whole again and again.
    enum class Keeping : std::uint8_t { Some, Every };

    explicit Pictures(const platform::Files& files, Keeping keeping = Keeping::Some);

    std::optional<PictureInfo> describe(const File& file);
    bool decodes(const File& file);
    /// The picture, fitted, tinted, masked and blurred in a box of that many pixels; `box` is its size in units.
    QImage render(const PictureArt& art, Size box, QSize pixels);

    const std::set<std::string>& missing() const { return missing_; }

private:
    std::optional<PictureInfo> readHeader(const File& file) const;
    /// The pixels of `source` in the file, or in its twin of twice the size if `wanted` needs that.
    QImage pixelsOf(const PictureArt& art, QSize wanted);
    QImage decode(const File& file, std::uint64_t revision, bool keep);

    const platform::Files& files_;
    Keeping keeping_;
    /// With Keeping::Every, every file, however large.
    QCache<QByteArray, QImage> every_;
    /// Resources never change, so each is asked about once.
    std::map<std::string, std::optional<PictureInfo>> resources_;
    std::set<std::string> missing_;
    /// Sheets and masks, which are read again and again.
    QCache<QByteArray, QImage> decoded_;
    /// Small pictures, which are drawn at several sizes.
    QCache<QByteArray, QImage> small_;
    /// Whether each revision of a file decodes: the choice of a campaign asks on every entry, and a full-screen
    /// picture takes a frame or more to decode.
    QCache<QByteArray, bool> decodable_;
};

/// Softens a picture by about `radius` pixels.
QImage blurred(const QImage& picture, double radius);

} // namespace pikora
