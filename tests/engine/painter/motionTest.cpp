#include "engine/painter/motion.h"

#include "engine/painter/layers.h"
#include "engine/painter/qt.h"

#include "desktop/qtTest.h"

#include <QPainter>

namespace pikora::test {
namespace {

/// Frames of plain boxes and pictures of layers, drawn as the painter draws them: a box filled, a picture laid over
/// what is under it.
class Moving : public QtTest {
protected:
    static DrawItem box(Rect frame, Color color) {
        return {.art = std::make_shared<const Art>(Art{frame.size(), ShapeArt{.fill = color}}),
                .transform = Transform::of({frame.x, frame.y}, {1, 1}),
                .frame = frame,
                .reach = frame};
    }

    /// A picture, 100 pixels square unless told, of the boxes given in its own pixels, named `id`.
    static std::shared_ptr<const Art> layer(std::uintptr_t id, DisplayList content, Size size = {100, 100}) {
        return std::make_shared<const Art>(
            Art{size, LayerArt{id, std::make_shared<const DisplayList>(std::move(content)), false}});
    }

    /// A picture whose halves differ, so that any pixel moved from elsewhere shows.
    static std::shared_ptr<const Art> opaqueLayer(std::uintptr_t id, Color left, Color right) {
        return layer(id, {box({0, 0, 50, 100}, left), box({50, 0, 50, 100}, right),
                          box({20, 20, 10, 10}, Color::hex(0x808080))});
    }

    static DrawItem placed(const std::shared_ptr<const Art>& art, Point at, Rect clip = {0, 0, 300, 200}) {
        const Rect frame{at.x, at.y, art->size.width, art->size.height};
        return {.art = art, .transform = Transform::of(at, {1, 1}), .frame = frame, .reach = frame.intersected(clip)};
    }

    void draw(const DisplayList& list, QImage& into, const QRegion& area) {
        QPainter painter(&into);
        painter.setClipRegion(area);
        for (const DrawItem& item : list) {
            painter.setClipRegion(area & toQt(item.reach).toRect());
            if (const auto* shape = std::get_if<ShapeArt>(&item.art->content))
                painter.fillRect(toQt(item.frame).toRect(), toQt(shape->fill.from));
            else
                painter.drawImage(toQt(item.frame).toRect().topLeft(),
                                  layers.picture(std::get<LayerArt>(item.art->content), item.art->size).pixels);
        }
    }

    /// Draws the first frame whole, then moves what it can of the second: the rest is left to draw.
    QRegion moveBetween(const DisplayList& first, const DisplayList& second) {
        canvas.fill(Qt::black);
        draw(first, canvas, canvas.rect());
        motion.drawn(first, canvas);
        const QRegion rest = motion.move(second, canvas, canvas.rect(), layers);
        draw(second, canvas, rest);
        QImage anew(canvas.size(), canvas.format());
        draw(second, anew, anew.rect());
        EXPECT_TRUE(canvas == anew) << "what it moved is what drawing anew gives";
        return rest;
    }

    Layers layers{[](QPainter& painter, std::span<const DrawItem> items, const QRegion& area, const QImage*) {
        painter.setClipRegion(area);
        for (const DrawItem& item : items) {
            const Color fill = std::get<ShapeArt>(item.art->content).fill.from;
            painter.setCompositionMode(fill.alpha > 0 ? QPainter::CompositionMode_SourceOver
                                                      : QPainter::CompositionMode_Source);
            painter.fillRect(toQt(item.frame).toRect(), toQt(fill));
        }
    }};
    Motion motion;
    QImage canvas{300, 200, QImage::Format_RGB32};
    const Color sheet = Color::hex(0x203040);
};

TEST_F(Moving, WhatOnlyMovesIsMovedWithinTheCanvasAndWhatEntersIsLeftToDraw) {
    const auto one = opaqueLayer(1, Color::hex(0xFF0000), Color::hex(0x00FF00));
    const auto other = opaqueLayer(2, Color::hex(0x0000FF), Color::hex(0xFFFF00));
    // A plain sheet changes every pixel alike: what lies on it moves with what moves.
    const DrawItem back = box({0, 0, 300, 200}, sheet);
    // Two screens side by side sliding left, as in a change of screens: only what comes in at the edge is drawn.
    EXPECT_EQ(moveBetween({back, placed(one, {100, 50}), placed(other, {200, 50})},
                          {back, placed(one, {70, 50}), placed(other, {170, 50})}),
              QRegion(270, 0, 30, 200));
    // The same moving down, and up, by less than their height: rows read before they are written over.
    for (const float by : {30.F, -30.F}) {
        SCOPED_TRACE(by);
        EXPECT_EQ(moveBetween({back, placed(one, {0, 50})}, {back, placed(one, {0, 50 + by})}),
                  QRegion(0, by > 0 ? 0 : 170, 300, 30));
    }
    // As wide as the canvas, whose rows lie in one run of memory.
    const auto wide = layer(4,
                            {box({0, 0, 150, 100}, Color::hex(0xFF0000)), box({150, 0, 150, 100}, Color::hex(0x00FF00)),
                             box({20, 20, 10, 10}, Color::white())},
                            {300, 100});
    for (const float by : {30.F, -30.F}) {
        SCOPED_TRACE(by);
        EXPECT_EQ(moveBetween({back, placed(wide, {0, 50})}, {back, placed(wide, {0, 50 + by})}),
                  QRegion(0, by > 0 ? 0 : 170, 300, 30));
    }
    // Moving right past a still strip in front of it, narrower than the step: each row is moved from its right end.
    const auto pin = layer(7, {box({0, 0, 5, 100}, Color::white())}, {5, 100});
    EXPECT_EQ(moveBetween({back, placed(one, {0, 50}), placed(pin, {50, 50})},
                          {back, placed(one, {10, 50}), placed(pin, {50, 50})}),
              QRegion(0, 0, 10, 200) + QRegion(50, 50, 5, 100) + QRegion(60, 50, 5, 100));
    // Cut by the clip of a list: what enters it is drawn.
    EXPECT_EQ(
        moveBetween({back, placed(one, {0, 120}, {0, 0, 300, 150})}, {back, placed(one, {0, 100}, {0, 0, 300, 150})}),
        QRegion(0, 130, 100, 20) + QRegion(0, 180, 300, 20));
}

TEST_F(Moving, WhatShowsOtherwiseThanItsLikeTheOffsetAwayDidIsLeftToDraw) {
    const auto one = opaqueLayer(1, Color::hex(0xFF0000), Color::hex(0x00FF00));
    const auto other = opaqueLayer(2, Color::hex(0x0000FF), Color::hex(0xFFFF00));
    const DrawItem back = box({0, 0, 300, 200}, sheet);
    const QRegion top(0, 0, 300, 20);

    // A badge that stays in front, where it is and where it would have come from; and the edges of a bar that stays.
    const auto badge = layer(5, {box({0, 0, 60, 60}, Color::white())}, {60, 60});
    const DrawItem bar = box({0, 150, 300, 20}, Color::hex(0xFFFFFF).withAlpha(0.5F));
    EXPECT_EQ(moveBetween({back, placed(one, {0, 10}), placed(badge, {150, 60}), bar},
                          {back, placed(one, {0, 30}), placed(badge, {150, 60}), bar}),
              top + QRegion(150, 60, 60, 80) + QRegion(0, 150, 300, 40));

    // A card with a see-through edge over art that stays: only its opaque inside is moved.
    const auto art =
        layer(6, {box({0, 0, 300, 200}, Color::hex(0x406080)), box({100, 0, 100, 200}, Color::white())}, {300, 200});
    const auto card = layer(
        3, {box({0, 0, 10, 100}, Color::hex(0xFF8000).withAlpha(0.5F)), box({10, 0, 80, 100}, Color::hex(0xFF8000))});
    EXPECT_EQ(moveBetween({placed(art, {0, 0}), placed(card, {0, 0})}, {placed(art, {0, 0}), placed(card, {0, 20})}),
              QRegion(0, 0, 300, 200) - QRegion(10, 20, 80, 100));

    // A plain fill in front of it that stays, but that its clip cuts otherwise now: its edge then and now is drawn.
    const auto deep =
        layer(8, {box({0, 0, 300, 100}, Color::hex(0x00FF00)), box({0, 50, 300, 50}, Color::white())}, {300, 100});
    const DrawItem cover = box({0, 0, 300, 100}, Color::hex(0xFF0000));
    DrawItem cut = cover;
    cut.reach = {0, 0, 300, 50};
    EXPECT_EQ(moveBetween({back, placed(deep, {0, 40}), cover}, {back, placed(deep, {0, 50}), cut}),
              QRegion(0, 0, 300, 10) + QRegion(0, 50, 300, 60));

    // What changed inside a picture that moved is drawn anew.
    const auto changed = layer(1, {box({0, 0, 50, 100}, Color::hex(0xFF0000)),
                                   box({50, 0, 50, 100}, Color::hex(0x00FF00)), box({20, 20, 10, 10}, Color::white())});
    EXPECT_EQ(moveBetween({back, placed(one, {0, 0})}, {back, placed(changed, {0, 20})}),
              top + QRegion(20, 40, 10, 10));

    // Of two that move apart, only the one of more pixels is moved: moving both could overwrite what one reads.
    EXPECT_EQ(moveBetween({back, placed(one, {0, 50}), placed(other, {150, 100}, {0, 0, 300, 150})},
                          {back, placed(one, {10, 50}), placed(other, {140, 100}, {0, 0, 300, 150})}),
              QRegion(0, 0, 10, 200) + QRegion(140, 100, 120, 50));

    // Nothing is moved where two that move have swapped places back to front, or in a canvas that another has
    // written into since.
    const QRegion all(0, 0, 300, 200);
    EXPECT_EQ(moveBetween({back, placed(one, {0, 0}), placed(other, {50, 0})},
                          {back, placed(other, {50, 20}), placed(one, {0, 20})}),
              all);
    canvas.fill(Qt::black);
    draw({back, placed(one, {0, 0})}, canvas, all);
    motion.drawn({back, placed(one, {0, 0})}, canvas);
    QImage another = canvas.copy();
    EXPECT_EQ(motion.move({back, placed(one, {0, 20})}, another, another.rect(), layers), all);
    canvas.setPixel(0, 0, 0xFF000000);
    EXPECT_EQ(motion.move({back, placed(one, {0, 20})}, canvas, canvas.rect(), layers), all);
}

} // namespace
} // namespace pikora::test
