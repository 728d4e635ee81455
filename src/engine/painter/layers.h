// The pictures of layers: each drawn whole once, then only where its content changes, so that a screen that slides or
// fades costs no more than copying it.
#pragma once

#include "engine/displayList.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

class QPainter;

namespace pikora {

class Layers {
public:
    /// Draws the items that reach into an area of the painter's device; over a copy of `backdrop` where it is given.
    using Draw = std::function<void(QPainter&, std::span<const DrawItem>, const QRegion&, const QImage* backdrop)>;

    enum class Fill : std::uint8_t { Clear, Opaque, Mixed };

    struct Row {
        Fill fill = Fill::Clear;
        /// Its longest run of opaque pixels, from `left` to `right`; none if `right` is left of `left`.
        int left = 0;
        int right = -1;
    };

    struct Picture {
        QImage pixels;
        /// What the pixels show.
        std::shared_ptr<const DisplayList> drawn;
        /// Every pixel is.
        bool opaque = false;
        /// The large parts of the pixels through which nothing shows, largest first: the whole picture if it is
        /// opaque, else such as the insides of the cards on a page, which hide what lies under them.
        std::vector<QRect> solid;
        /// What the content reaches: the rest of the pixels are clear.
        QRect used;
        /// Of each row of `used`, from its top, how it is there. A picture that is only placed is copied where its
        /// rows are opaque and not drawn where they are clear, so that a screen with a seam through it, or one that
        /// holds only a little, costs little more than its opaque pixels do. The rows' opaque runs make `solid`.
        std::vector<Row> rows;
        /// The pixels over the colour of the plain ground that the picture was last placed on, and which of them
        /// are yet to be laid on it, or again since the picture changed there; none if it has never lain on one.
        QImage onGround;
        QRgb ground = 0;
        QRegion groundStale;
    };

    /// How a picture is brought up to date: by drawing again what changed in its content, or, for a painter that
    /// draws frames whole to check others by, whole each time, taken again only for the very content it was drawn
    /// from, and never laid on its ground ahead.
    enum class Keeping : std::uint8_t { Updating, Whole };

    explicit Layers(Draw draw, Keeping keeping = Keeping::Updating) : draw_(std::move(draw)), keeping_(keeping) {}

    /// The layer's picture, brought up to date with its content.
    const Picture& picture(const LayerArt& layer, Size size);
    /// The picture kept for the layer, if it shows the layer's content as it is.
    const Picture* kept(const LayerArt& layer) const;
    /// Whether the picture, brought up to date, is ready laid on an opaque colour within `needed`, or nearly: a
    /// piece of a list that is placed over a plain sheet is then copied whole rather than blended, and the sheet is
    /// not filled in under it. One that is not is laid on it by prepare(), while the loop is idle, and is drawn as
    /// it is until then, so that no frame pays for laying a whole picture on its ground.
    bool readyOnGround(const LayerArt& layer, Size size, QRgb ground, const QRect& needed);
    /// The picture so laid, with the pixels that drawing it over the colour would give within `needed`.
    const QImage& onGround(const LayerArt& layer, const QRect& needed);
    /// Lets go of the picture of each layer that neither `list` nor the last list given to prepare() shows.
    void keepOnly(const DisplayList& list);
    /// Brings the picture of one of the layers that `upcoming` lists up to date, if any is not, or else lays one on
    /// its ground, or else makes the pixels of one of the other items that it lists, a picture or a text, which the
    /// painter then keeps as it does those of the frame; answers whether all now are ready. The layers' pictures are
    /// kept until the next call, and those that neither it nor the last frame shows are let go.
    bool prepare(const DisplayList& upcoming);

private:
    /// The picture kept for the layer, if any, or one kept for another whose content looks the same.
    Picture& keptFor(const LayerArt& layer, QSize pixels);
    /// Whether the pixels of the item, which is no layer, have been made ahead at the size it is listed with.
    bool madeAhead(const DrawItem& item) const;
    static void layOnGround(Picture& picture, const QRegion& part);
    /// Lets go of the picture of each layer that neither the last frame nor the last list of what is ahead shows.
    void forgetOthers();

    Draw draw_;
    Keeping keeping_;
    std::map<std::uintptr_t, Picture> layers_;
    std::set<std::uintptr_t> shown_;
    std::set<std::uintptr_t> ahead_;
    /// The arts, other than layers, whose pixels were made ahead, by the size they were made for: one art may be
    /// listed at two sizes, as a card that stands at another part of a pixel in two places is a pixel taller in one.
    /// An art lives on while it is shown, so one that is still there is the same art.
    std::map<std::tuple<const Art*, float, float>, std::weak_ptr<const Art>> madeAhead_;
};

/// Clears `part` of the painter's device and draws the items there anew, whatever drawing before left on the painter.
void drawAnew(QPainter& painter, const Layers::Draw& draw, std::span<const DrawItem> items, const QRect& part);

} // namespace pikora
