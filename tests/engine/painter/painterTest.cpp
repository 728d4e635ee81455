/*
 * Checks what the painter draws by building a small scene on a stage, composing it, painting the
 * parts that changed into a canvas kept from frame to frame, and comparing that canvas with the
 * same frame drawn whole by a new painter or by drawAfresh. Since nothing clears the canvas
 * between frames, a part that was wrongly left out shows as a stale pixel. Other tests drive the
 * caches of pictures, rasters, layers and backdrops directly, with callbacks that count or record
 * what they are asked to draw. In both kinds the order matters: a frame and its changed parts are
 * read only after the stage has been composed, and work put off until idle is run between frames.
 */
#include "engine/painter/painter.h"

#include "engine/painter/backdrop.h"
#include "engine/painter/frameCheck.h"
#include "engine/painter/layers.h"
#include "engine/painter/pictures.h"
#include "engine/painter/qt.h"
#include "engine/painter/rasters.h"
#include "engine/painter/typesetter.h"

#include "desktop/qtTest.h"
#include "engine/node.h"
#include "engine/scrollView.h"
#include "engine/stage.h"
#include "support/fakeStage.h"

#include <QImage>
#include <QPainter>

namespace pikora::test {
namespace {

/// The most that a channel of one pixel differs by.
int largestDifference(const QImage& one, const QImage& other) {
    // Alpha is left out, and the loops run over the size of the first image, so the second must be
    // at least as large. Pixels (10, 20, 30) and (12, 20, 25) give 5, the largest of 2, 0 and 5; 0
    // means that the colours are the same throughout.
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

// The stage is 640 by 1140 units on 1280 by 2280 pixels, so a length in units is twice that in
// pixels wherever a test reads a pixel from a full-size canvas. A shape at x 101, for example,
// starts at pixel 202.
class Painting : public QtTest {
protected:
    /// As the window does: each part of the frame that changed, by itself.
    void paintChanged(QImage& canvas) {
        // The stage must be composed before its frame and changed parts are read. When nothing
        // changed, nothing is painted and the canvas keeps the last frame, so a test has to pass
        // the same canvas each time for the result to be whole.
        if (!stage.compose(canvas.width()).empty())
            painter.paint(stage.frame(), canvas, stage.changedParts());
    }

    QImage captured(const Group& group, Rect area, PictureFormat format = PictureFormat::Png) const {
        // The capture comes back as the bytes of an encoded file, and decoding them here means
        // that a test sees what the format does to the picture too, such as JPEG dropping alpha.
        return QImage::fromData(QByteArray::fromStdString(stage.capture(group, area, {.format = format})));
    }

    // Members are made in this order and destroyed in the reverse one: the painter is built on the
    // files, and the stage on the painter and the text input, so each must stand after what it is
    // given.
    platform::Files files{PIKORA_RESOURCES, folder.path()};
    Painter painter{files};
    FakeTextInput textInput;
    Stage stage{loop, painter, textInput, {640, 1140}, {1280, 2280}};
    Group view = stage.background();
};

TEST_F(Painting, TextWrapsShrinksAndIsCutToItsRoom) {
    const std::string words = "Harbor have not lost at home since May";
    const Size line = painter.measure(words, {.size = 30});
    // A line is 1.2 times as high as its size, so 30 gives 36. The heights below are counted in
    // these lines: two of them make 72.
    EXPECT_FLOAT_EQ(line.height, 36);
    EXPECT_LT(painter.measure(words, {.font = "Oswald", .size = 30}).width, line.width);
    // With a width given, the text wraps and the size that comes back has that very width, not the
    // width of its longest line.
    EXPECT_EQ(painter.measure(words, {.size = 30, .width = 400}), (Size{400, 72}));
    EXPECT_EQ(painter.measure(words, {.size = 30, .width = 100, .maxLines = 2}), (Size{100, 72}));
    // A greatest width shrinks a single line instead of wrapping it. At 0.8 of its natural width
    // the height falls by the same factor, to 28.8.
    EXPECT_NEAR(painter.measure(words, {.size = 30, .maxWidth = line.width * 0.8F}).height, 36 * 0.8, 0.01);
    EXPECT_LE(painter.measure(words, {.size = 30, .maxWidth = 100}).width, 100);
    // Words shrink no further than 0.7 of their size, here to a height of 25.2. The width still
    // keeps to 100, so what does not fit at that size has to be cut.
    EXPECT_NEAR(painter.measure(words, {.size = 30, .maxWidth = 100}).height, 36 * 0.7, 0.01);

    const std::string amount = "$686,419,746.84";
    const float amountWidth = painter.measure(amount, {.size = 30}).width;
    // Half the width needs a factor of 0.5, which lies below the 0.7 at which words stop
    // shrinking. The height of 18 shows that an amount goes past that limit.
    EXPECT_NEAR(painter.measure(amount, {.size = 30, .maxWidth = amountWidth / 2}).height, 36 * 0.5, 0.01)
        << "a figure shrinks as far as it must and is never cut";
}

TEST_F(Painting, AGroupOffScreenIsSavedTintedAndMaskedAtTheDevicesResolution) {
    const Group card = stage.offscreen().group();
    card.image("images/whiteRectangle@3x.png")
        .setFrame({0, 0, 50, 50})
        .setTint(Color::hex(0xFF0000))
        .setMask("images/playerMask.png");
    // Fifty units at two pixels each give the 100 pixels expected. The centre then shows the tint
    // and a point near the corner the mask.
    const QImage png = captured(card, card.frame());
    ASSERT_EQ(png.size(), QSize(100, 100));
    EXPECT_EQ(png.pixel(50, 50), 0xFFFF0000);
    EXPECT_EQ(qAlpha(png.pixel(2, 2)), 0);
    // The tint is pure red, so a high green at the masked corner can only come from the white put
    // under it. The bound is 240 rather than 255 because JPEG does not keep colours exactly.
    EXPECT_GT(qGreen(captured(card, card.frame(), PictureFormat::Jpeg).pixel(2, 2)), 240) << "JPEG lies on white";
}

TEST_F(Painting, AFileIsReadAnewWhenItChangesAndIgnoredWhenItIsNoPicture) {
    const File file("photo.jpeg", Folder::Documents);
    // Writes a plain square of 9 units, 18 pixels, over the same file each time, so that the two
    // versions differ in nothing but their colour. Pixel (5, 5) lies well inside it.
    const auto save = [&](Color color) {
        const Group group = stage.offscreen().group();
        files.write(file, stage.capture(group, group.rect({0, 0, 9, 9}, color).frame()));
    };
    save(Color::black());
    const Image image = view.image(file);
    EXPECT_EQ(captured(view, image.frame()).pixel(5, 5), 0xFF000000);
    save(Color::white());
    // The name of the file is the same as before, so only a look at the file itself can tell that
    // the picture is another one. If the name alone were compared, the capture below would still
    // be black.
    EXPECT_TRUE(image.setFile(file));
    EXPECT_EQ(captured(view, image.frame()).pixel(5, 5), 0xFFFFFFFF);
    const File photo("flat.jpg", Folder::Documents);
    const Group flat = stage.offscreen().group();
    files.write(photo,
                stage.capture(flat, flat.rect({0, 0, 9, 9}, Color::black()).frame(), {.format = PictureFormat::Jpeg}));
    // JPEG has no alpha, and yet this file in the documents folder is not described as opaque,
    // while a picture among the resources is when its pixels allow it.
    EXPECT_FALSE(painter.describe(photo)->opaque) << "a downloaded picture may not decode";
    EXPECT_TRUE(painter.describe(File("images/accountCard.png"))->opaque);
    EXPECT_FALSE(painter.describe(File("images/home.png"))->opaque);

    files.write(file, "<html>");
    EXPECT_FALSE(image.setFile(file));
    EXPECT_FALSE(view.image("images/noSuchPicture.png").isLoaded());
    // The set is compared whole: the name that does not exist is in it, and the file in the
    // documents folder that turned out to be no picture is not.
    EXPECT_EQ(painter.missingArt(), std::set<std::string>{"images/noSuchPicture.png"});
}

TEST_F(Painting, ASmallPictureIsDecodedOnceForAllTheSizesItIsDrawnAt) {
    const File logo("logo.png", Folder::Documents);
    const Group group = stage.offscreen().group();
    files.write(logo, stage.capture(group, group.rect({0, 0, 30, 30}, Color::black()).frame()));
    Pictures pictures(files);
    const PictureArt art{.file = logo, .revision = pictures.describe(logo)->revision};
    EXPECT_FALSE(pictures.render(art, {30, 30}, {30, 30}).isNull());
    // With the file gone from the disk, the next rendering can succeed only from pixels kept since
    // the first one. It also asks for twice the size, so a cache that kept just the scaled result
    // would fail here.
    std::filesystem::remove(*files.path(logo));
    EXPECT_EQ(pictures.render(art, {30, 30}, {60, 60}).pixel(30, 30), 0xFF000000) << "not read again";

    const File sheet("sheet.png", Folder::Documents);
    files.write(sheet, stage.capture(group, group.rect({0, 0, 700, 700}, Color::white()).frame()));
    // The source picks a square of 100 from the corner of a sheet that is 1400 pixels on each
    // side, so what is worth keeping is the decoded sheet and not this one cut of it.
    const PictureArt frame{.file = sheet, .revision = pictures.describe(sheet)->revision, .source = {0, 0, 100, 100}};
    EXPECT_FALSE(pictures.render(frame, {100, 100}, {100, 100}).isNull());
    // Each of these is 500 pixels square in its file, and ten of them hold 2.5 million pixels
    // against the 1.96 million of the sheet. They are drawn at just 50 by 50, and keeping them
    // must not cost the sheet its place.
    for (int other = 0; other < 10; ++other) {
        const File picture(concat("picture", other, ".png"), Folder::Documents);
        files.write(picture, stage.capture(group, group.rect({0, 0, 250, 250}, Color::black()).frame()));
        pictures.render({.file = picture, .revision = pictures.describe(picture)->revision}, {250, 250}, {50, 50});
    }
    // Removing the file again leaves the kept sheet as the one source for the rendering below,
    // which asks for a size not drawn before.
    std::filesystem::remove(*files.path(sheet));
    EXPECT_FALSE(pictures.render(frame, {100, 100}, {50, 50}).isNull()) << "small pictures do not crowd out a sheet";
}

TEST_F(Painting, APictureCutShortHasAHeaderButDoesNotDecode) {
    const File art("art.png", Folder::Temporary);
    const Group group = stage.offscreen().group();
    const std::string whole = stage.capture(group, group.rect({0, 0, 300, 300}, Color::hex(0x148AFF)).frame());
    files.write(art, whole);
    EXPECT_TRUE(painter.decodes(art));
    // Half of the bytes leave the header at the front intact, so the picture can still be
    // described, but its pixel data ends too early. A caller that must know whether a picture can
    // be drawn has to ask decodes and not describe.
    files.write(art, whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(painter.describe(art));
    EXPECT_FALSE(painter.decodes(art));
    files.write(art, "<html>");
    EXPECT_FALSE(painter.decodes(art));
    EXPECT_FALSE(painter.decodes(File("missing.png", Folder::Temporary)));
    EXPECT_TRUE(painter.decodes(File("images/home.png")));
}

TEST_F(Painting, RedrawingWhatChangedGivesTheSameAsRedrawingAll) {
    view.rect(stage.visible(), Color::hex(0x001933));
    view.rect(stage.visible().inset(40), Color::white().withAlpha(0.9F));
    const Group moving = view.group().at(200, 300);
    moving.roundedRect({-190, -260, 380, 520}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    moving.text("Ågy", {.font = "Oswald", .size = 70, .color = Color::black()});
    moving.image("images/home.png").setRotation(30).at(90, 0);
    moving.animate({.time = 100ms, .x = 333.3F, .alpha = 0.5, .scale = 1.3F});

    // At 833 pixels for 640 units a unit is about 1.3 pixels, so edges fall between pixels. A
    // changed part that is cut too tightly here leaves a rim of the frame before, which a scale of
    // exactly two could hide.
    QImage canvas(833, 1484, QImage::Format_RGB32);
    // The frames are painted at 0, 16 and so on to 144 ms, while the animation takes 100 ms. The
    // last ones therefore cover coming to rest as well as moving.
    for (int frame = 0; frame < 10; ++frame, loop.advanceBy(16ms))
        paintChanged(canvas);
    QImage whole(canvas.size(), canvas.format());
    painter.paint(stage.frame(), whole, {0, 0, 833, 1484});
    EXPECT_TRUE(canvas == whole);
}

TEST_F(Painting, TwoChangesFarApartAreDrawnEachByItselfAndNothingBetweenThem) {
    view.rect(stage.visible(), Color::hex(0x001933));
    const Text clock = view.text("4:59", {.font = "Oswald", .size = 40}).at(100, 60);
    const Shape badge = view.rect({40, 1000, 60, 60}, Color::white());
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    paintChanged(canvas);
    // A mark between them, which only drawing the frame there would wipe out.
    const QRgb mark = qRgb(255, 0, 255);
    // The clock stands near pixel row 120 and the badge from row 2000 to 2120, with this column
    // within the span of both. One box around the two changes would take in the mark and paint
    // over it.
    canvas.setPixel(180, 1140, mark);
    clock.setText("4:58");
    badge.setFill(Color::hex(0xFF0000));
    paintChanged(canvas);
    EXPECT_EQ(canvas.pixel(180, 1140), mark) << "nothing between them is drawn";
    Painter anew{files};
    QImage whole(canvas.size(), canvas.format());
    anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
    // The mark is put into the whole drawing as well, so that the comparison below is about the
    // two changed parts and everything else around them.
    whole.setPixel(180, 1140, mark);
    EXPECT_TRUE(canvas == whole) << "each of them is";
}

TEST_F(Painting, ARasterIsLetGoWhenTheArtsThatItWasDrawnForAreGone) {
    Pictures pictures(files);
    Typesetter typesetter(files);
    Rasters rasters(pictures, typesetter);
    // Each call makes a new art, even for the same words. Arts from two calls can thus share a
    // raster only by looking alike, not by being the same object.
    const auto art = [](std::string text) {
        return std::make_shared<const Art>(Art{{100, 40}, TextArt{std::move(text), {}}});
    };
    const auto pixels = [&](const std::shared_ptr<const Art>& drawn) {
        // The cache key of a QImage stays the same while images share one set of pixels and
        // differs for pixels made anew, so it tells a raster that was kept from one that merely
        // looks the same.
        return rasters.text(std::get<TextArt>(drawn->content), drawn->size, 2, drawn).pixels.cacheKey();
    };
    // The art made here is gone by the end of the statement, while its raster stays for the next
    // art that looks like it to take over.
    const qint64 sharedPixels = pixels(art("shared"));
    const auto shared = art("shared");
    EXPECT_EQ(pixels(shared), sharedPixels) << "an art that looks the same takes it over";
    const qint64 gonePixels = pixels(art("gone"));
    rasters.forgetUnused();
    EXPECT_EQ(pixels(shared), sharedPixels);
    EXPECT_EQ(pixels(art("gone")), gonePixels) << "drawn since the last time, as the rows a screen builds anew are";
    // The first of these calls still spares the raster of the art that is gone, as it was drawn
    // since the call before; the second finds it undrawn and lets it go. The shared one outlasts
    // both because an art that uses it is still held.
    rasters.forgetUnused();
    rasters.forgetUnused();
    EXPECT_EQ(pixels(shared), sharedPixels);
    EXPECT_NE(pixels(art("gone")), gonePixels);
}

TEST_F(Painting, APictureWithRoundCornersIsWholeBetweenThem) {
    view.rect(stage.visible(), Color::hex(0x0000FF));
    // In pixels the box starts at (202, 406), is 600 by 300, and has corners of radius 40. The
    // checks below are made from these numbers.
    view.image("images/whiteRectangle@3x.png").setFrame({101, 203, 300, 150}, Fit::Stretch).setRadius(20);
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    painter.paint(stage.frame(), canvas, stage.compose(canvas.width()));
    // Two pixels in from the corner is about 54 pixels from the centre of its arc at (242, 446),
    // beyond the radius of 40, so the blue behind must show unblended.
    EXPECT_EQ(canvas.pixel(204, 408), 0xFF0000FF) << "the corner is cut";
    const auto white = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (canvas.pixel(x, y) != 0xFFFFFFFF)
                    return false;
            }
        }
        return true;
    };
    // The two areas form a cross: this one runs the full height without the 40 pixels at either
    // side, the next the full width without those at top and bottom. Together they cover the box
    // except for its four corner squares, and would show a seam where drawn pieces meet.
    EXPECT_TRUE(white({202 + 40, 406, 600 - 80, 300}));
    EXPECT_TRUE(white({202, 406 + 40, 600, 300 - 80}));
}

TEST_F(Painting, OnePictureAtTheSamePixelsForTwoBoxesHasTheCornersOfEach) {
    // Corners are in units of the box: those of the half-size box scaled twice are twice as round on screen.
    view.rect(stage.visible(), Color::white());
    view.image("images/accountCard.png").setFrame({100, 100, 100, 100}, Fit::Stretch).setRadius(10);
    // Both boxes cover 200 by 200 pixels, but the radius is 20 pixels for the first and 40 for
    // this one. A raster kept under its picture and pixel size alone would give the second the
    // corners of the first.
    view.image("images/accountCard.png").setFrame({300, 100, 50, 50}, Fit::Stretch).setRadius(10).setScale(2);
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    paintChanged(canvas);
    const auto differs = differenceOf(canvas, painter.drawAfresh(stage.frame(), canvas.size()));
    // What is streamed after a check is evaluated only when the check fails, so the difference is
    // not read here when there is none.
    EXPECT_FALSE(differs) << differs->pixels << " pixels differ, by up to " << differs->largest;
}

TEST_F(Painting, ARoundedCardLooksAsTracedWholeWhereverItIsCut) {
    // Frames and radii are in units, so what is drawn has twice these numbers. The name goes into
    // the trace, which tells the cases apart when one fails.
    struct Case {
        const char* name;
        Paint fill;
        Rect frame;
        float radius;
    };
    // The cases take in what a card put together from corners and a middle can get wrong: blending
    // where pieces meet, shading across them, no middle left (27 high with a radius of 13.5), and
    // corners too small for a piece of their own.
    const Case cases[] = {
        {"opaque", Color::hex(0x2060C0), {20, -50, 600, 1200}, 24},
        {"see-through", Color::hex(0x2060C0).withAlpha(0.5F), {20, 100, 600, 700}, 24},
        {"shaded", Paint{Color::white(), Color::hex(0x2060C0), Axis::Vertical}, {30, 200, 500, 400}, 30.5F},
        {"whose corners meet", Color::hex(0x2060C0).withAlpha(0.5F), {40, 300, 400, 27}, 13.5F},
        {"pale and nearly opaque", Color::hex(0xF0F0F5).withAlpha(0.88F), {90, 160, 277, 300}, 40.5F},
        // Corners of a single pixel, as of a thin bar with round ends.
        {"of a pixel's radius", Color::hex(0x2060C0), {20, 400, 300, 2}, 0.5F},
        {"narrow, of a pixel's radius", Color::white(), {20.5F, 500, 1.5F, 50}, 0.5F},
        {"see-through, of a pixel's radius", Color::hex(0x2060C0).withAlpha(0.5F), {60, 520, 200, 3}, 0.5F},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Shape card = view.roundedRect(one.frame, one.radius, one.fill);
        stage.compose(1280);
        // Drawn in a band, as where it shows between the pictures on it.
        const Rect band{0, 300, 1280, 900};
        QImage canvas(1280, 2280, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        painter.paint(stage.frame(), canvas, band);
        // As the painter draws it whole, and, in a plain colour, as Qt traces it whole.
        QImage traced = painter.drawAfresh(stage.frame(), canvas.size());
        // Both ends of the fill are equal only in a plain colour, and only then is the card traced
        // by Qt here. A shaded one is held against the painter's own whole drawing.
        if (one.fill.from == one.fill.to) {
            traced.fill(Qt::black);
            QPainter direct(&traced);
            direct.setRenderHint(QPainter::Antialiasing);
            direct.setPen(Qt::NoPen);
            // The card is the only thing on the stage, so the last item is the card, and its frame
            // is already in pixels. The radius is not, hence the doubling below.
            const QRectF box = toQt(stage.frame().back().frame);
            direct.setBrush(toQt(one.fill, box));
            direct.drawRoundedRect(box, one.radius * 2, one.radius * 2);
        }
        const QRect pixels = toQt(band).toRect();
        // Only the band is compared, since nothing outside it was painted into the canvas. No
        // tolerance is given: even one level of rounding at a seam fails.
        EXPECT_EQ(largestDifference(canvas.copy(pixels), traced.copy(pixels)), 0);
        // The card has to leave the stage before the next case, or it would lie under the next one
        // and show through where that is see-through.
        card.remove();
        loop.settle();
    }
}

TEST_F(Painting, ALineLooksAsTracedInItsPlaceWhereverItLands) {
    struct Case {
        const char* name;
        Color color;
        Transform transform;
    };
    const Case cases[] = {
        {"upright", Color::hex(0x2060C0), Transform::of({100, 120}, {2, 2})},
        {"between pixels", Color::white().withAlpha(0.3F), Transform::of({100.37F, 120.81F}, {2, 2})},
        {"turned", Color::white().withAlpha(0.62F), Transform::of({300.5F, 200.25F}, {2, 2}, 30)},
        {"turned and stretched", Color::hex(0x2060C0).withAlpha(0.9F),
         Transform::of({250.2F, 310.7F}, {1.5F, 2.6F}, 221)},
    };
    // Two segments with a bend, so that the round join is drawn as well as the two round ends. The
    // same points are written out again wherever Qt traces the line itself.
    const std::vector<Point> spoke{{0, 21}, {0, 36}, {9, 40}};
    for (const bool clear : {false, true}) {
        for (const Case& one : cases) {
            SCOPED_TRACE(one.name);
            // The item is made by hand and given to the painter without a stage, which lets a case
            // choose any transform. Its frame and reach take in the whole canvas, so nothing is
            // clipped.
            const DrawItem line{.art = std::make_shared<const Art>(Art{{10, 40}, LineArt{spoke, 6, one.color}}),
                                .transform = one.transform,
                                .frame = {0, 0, 640, 640},
                                .reach = {0, 0, 640, 640}};
            // On a screen, and in a see-through picture of one.
            QImage canvas(640, 640, clear ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            canvas.fill(clear ? QColor(200, 40, 60, 100) : QColor(Qt::black));
            // Copied before the line is drawn, so that both images start from the same ground.
            // With the see-through ground, the alpha that results is compared as well as the
            // colour.
            QImage traced = canvas.copy();
            painter.paint({line}, canvas, {0, 0, 640, 640});
            QPainter direct(&traced);
            const Transform& to = one.transform;
            direct.setTransform({to.a, to.b, to.c, to.d, to.tx, to.ty});
            direct.setRenderHint(QPainter::Antialiasing);
            direct.setPen(QPen(toQt(one.color), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            direct.drawPolyline(QPolygonF{{0, 21}, {0, 36}, {9, 40}});
            // Painting is ended before the pixels are compared, so that the image holds the
            // finished line when it is read.
            direct.end();
            EXPECT_TRUE(canvas == traced) << "traced apart and placed, it gives the pixels of tracing it there";
        }
    }
    // The same line moved by whole pixels is the same raster, placed where it now stands.
    const auto art = std::make_shared<const Art>(Art{{10, 40}, LineArt{spoke, 6, Color::white()}});
    QImage canvas(640, 640, QImage::Format_RGB32);
    // The second place is 60 whole pixels from the first. Since the canvas is filled again each
    // time, only the line at 160 remains, and a raster still placed where it was first drawn would
    // fail the comparison.
    for (const float x : {100.F, 160.F}) {
        canvas.fill(Qt::black);
        painter.paint({{.art = art, .transform = Transform::of({x, 120}, {2, 2}), .reach = {0, 0, 640, 640}}}, canvas,
                      {0, 0, 640, 640});
    }
    QImage traced(canvas.size(), canvas.format());
    traced.fill(Qt::black);
    QPainter direct(&traced);
    // Qt applies the left transform first, so the scale comes before the shift: the point (0, 21)
    // goes to (0, 42) and then to (160, 162). In the other order the shift would be doubled too.
    direct.setTransform(QTransform::fromScale(2, 2) * QTransform::fromTranslate(160, 120));
    direct.setRenderHint(QPainter::Antialiasing);
    direct.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    direct.drawPolyline(QPolygonF{{0, 21}, {0, 36}, {9, 40}});
    direct.end();
    EXPECT_TRUE(canvas == traced);
}

TEST_F(Painting, ALayerThatSlidesLooksAsItsPartsWouldAndShowsWhatChangesInIt) {
    view.rect(stage.visible(), Color::hex(0x001933));
    const Group screen = view.group();
    screen.roundedRect({40, 200, 300, 200}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    const Text clock = screen.text("4:59", {.font = "Oswald", .size = 70, .color = Color::black()}).at(190, 300);
    screen.image("images/home.png").at(500, 900);
    // Bands as wide as the screen, with a seam between them through which the back shows.
    screen.rect({0, 1000, 640, 50}, Color::white());
    // The band above ends at 1050 and this one begins at 1051, which leaves a seam of one unit,
    // two pixels, where the picture of the layer is clear.
    screen.rect({0, 1051, 640, 50}, Color::hex(0x3080FF));
    screen.node()->layer = true;
    screen.animate({.time = 160ms, .x = 200});

    QImage canvas(1280, 2280, QImage::Format_RGB32);
    const auto paint = [&] { paintChanged(canvas); };
    // Twelve frames reach 176 ms, past the end of the slide at 160. The clock changes at 96 ms,
    // while the layer is still moving, so its picture has to be both moved and partly drawn anew.
    for (int frame = 0; frame < 12; ++frame, loop.advanceBy(16ms)) {
        if (frame == 6)
            clock.setText("4:58");
        paint();
    }
    // Makes sure that the screen really is shown as one picture. Otherwise the switch back to its
    // parts, checked below, would be no switch.
    ASSERT_TRUE(std::holds_alternative<LayerArt>(stage.frame().back().art->content));
    screen.node()->layer = false;
    screen.node()->moved();
    // Its seam and its card's shadow were blended onto the back as one picture, which rounds otherwise.
    EXPECT_FALSE(stage.compose(canvas.width()).empty()) << "a see-through picture gives way to its parts drawn again";
    // The stage was composed for the check above, and the changed parts painted here belong to
    // that same composition.
    painter.paint(stage.frame(), canvas, stage.changedParts());
    EXPECT_FALSE(differenceOf(canvas, painter.drawAfresh(stage.frame(), canvas.size())));
}

TEST_F(Painting, AnOpaqueScreenThatComesToRestAtTheCornerGivesWayToItsPartsWithNothingDrawn) {
    const Group screen = view.group().at(-200, 0);
    // This sheet covers the whole screen and is opaque, so blending the parts into the picture
    // gives the same colours as blending them onto the canvas. That is what allows the empty
    // change at the end, unlike with a see-through picture.
    screen.rect(stage.visible(), Color::hex(0x001933));
    screen.roundedRect({40, 200, 300, 200}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    screen.text("4:59", {.font = "Oswald", .size = 70}).at(190, 300);
    screen.node()->layer = true;
    screen.animate({.time = 160ms, .x = 0});
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    for (int frame = 0; frame < 12; ++frame, loop.advanceBy(16ms))
        paintChanged(canvas);
    ASSERT_TRUE(std::holds_alternative<LayerArt>(stage.frame().back().art->content));
    screen.node()->layer = false;
    screen.node()->moved();
    EXPECT_TRUE(stage.compose(canvas.width()).empty()) << "its parts show what its picture did";
    // An empty change alone would also come from a change that was missed. Comparing the canvas
    // with a fresh drawing shows that there was nothing to draw.
    EXPECT_FALSE(differenceOf(canvas, painter.drawAfresh(stage.frame(), canvas.size())));
}

TEST_F(Painting, ACardThatSlidesInIsOnePictureWhileItMovesAndLooksAsItsPartsWould) {
    view.rect(stage.visible(), Color::hex(0x001933));
    // At x 700 the card starts beyond the right edge of a stage 640 wide and ends at 100, so the
    // frames cover coming into view as well as moving within it.
    const Group card = view.group().at(700, 0);
    card.roundedRect({40, 200, 300, 200}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    const Text clock = card.text("4:59", {.font = "Oswald", .size = 70, .color = Color::black()}).at(190, 300);
    card.image("images/home.png").at(250, 360);
    card.animate({.time = 200ms, .easing = Easing::OutQuad, .x = 100});

    QImage canvas(1280, 2280, QImage::Format_RGB32);
    QImage whole(canvas.size(), canvas.format());
    // Counts the items of the last composed frame that are pictures of layers, so its answer
    // changes only once the stage has been composed again.
    const auto pictures = [&] {
        return std::ranges::count_if(
            stage.frame(), [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); });
    };
    const auto paint = [&] { paintChanged(canvas); };
    paint();
    std::vector<std::shared_ptr<const Art>> shown;
    for (int frame = 0; frame < 13; ++frame) {
        SCOPED_TRACE(frame);
        loop.advanceBy(16ms);
        if (frame == 7)
            clock.setText("4:58");
        paint();
        // Idle time comes after the frame has been painted, so a picture made in it can show from
        // the next frame at the earliest. That is why the first frame still has the card in parts.
        loop.runIdle();
        // Drawn by another painter, so that this one goes on moving what only moves within the canvas.
        Painter anew{files};
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what it redraws is what it would draw anew";
        if (frame == 0) {
            EXPECT_EQ(pictures(), 0) << "unready when it starts to move, it is drawn as its parts";
        } else {
            ASSERT_EQ(pictures(), 1);
            const DrawItem& placed = stage.frame().back();
            // Between pixels, the picture would have to be resampled at each step and could no
            // longer be the same pixels moved along.
            EXPECT_EQ(placed.transform.tx, std::round(placed.transform.tx)) << "on whole pixels";
            shown.push_back(placed.art);
        }
    }
    // The first frame adds nothing to the list, so entry 5 is frame 6 and entry 6 is frame 7, the
    // one in which the clock changes. The pointers are compared: an equal picture built again
    // would fail.
    EXPECT_EQ(shown.front(), shown[5]) << "the same picture, only placed, until the clock changes in it";
    EXPECT_NE(shown[5], shown[6]);
    const QImage moving = canvas;
    // The last frame above was at 208 ms, after the 200 ms of the slide, so the card does not move
    // in this step. The two canvases differ only in how the card is blended.
    loop.advanceBy(16ms);
    paint();
    EXPECT_EQ(pictures(), 0) << "at rest it is drawn as its parts again";
    EXPECT_LE(largestDifference(moving, canvas), 2) << "blending in another order rounds alike, give or take";
}

TEST_F(Painting, APageThatRisesInAScreenThatSlidesInIsOnePictureOnTopOfTheScreens) {
    view.rect(stage.visible(), Color::hex(0x001933));
    const Group screen = view.group().at(640, 0);
    screen.rect({0, 0, 640, 200}, Color::hex(0x3080FF));
    // The page starts a whole screen height below and rises while the screen that holds it slides,
    // so it moves on the canvas in both directions and within the screen in one.
    const Group page = screen.group().at(0, 1140);
    page.roundedRect({20, 220, 600, 900}, 24, Color::white());
    page.text("LEADERBOARD", {.font = "Oswald", .size = 50, .color = Color::black()}).at(320, 300);
    screen.node()->layer = true;
    screen.animate({.time = 192ms, .x = 0});
    page.animate({.time = 192ms, .easing = Easing::OutQuad, .y = 0});

    QImage canvas(1280, 2280, QImage::Format_RGB32);
    QImage whole(canvas.size(), canvas.format());
    const auto paint = [&] { paintChanged(canvas); };
    paint();
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        loop.advanceBy(16ms);
        paint();
        loop.runIdle();
        // Drawn by another painter, so that this one goes on moving what only moves within the canvas.
        Painter anew{files};
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what it redraws is what it would draw anew";
        // The pictures are made in the idle time after a frame, so the first frame is checked for
        // its pixels but not yet for how it is put together.
        if (frame < 2)
            continue;
        ASSERT_EQ(stage.frame().size(), 3U) << "the back, the screen's picture and the page's";
        const auto& screens = std::get<LayerArt>(stage.frame()[1].art->content);
        // The id of a layer is the address of its node, which is how a test tells whose picture an
        // item is.
        EXPECT_EQ(screens.id, reinterpret_cast<std::uintptr_t>(screen.node()));
        // The page must not be in the picture of the screen as well. There it would be drawn
        // twice, and its every step would change that picture.
        EXPECT_EQ(screens.content->size(), 1U) << "the band alone";
        EXPECT_EQ(std::get<LayerArt>(stage.frame()[2].art->content).id, reinterpret_cast<std::uintptr_t>(page.node()));
    }
    const QImage moving = canvas;
    screen.node()->layer = false;
    loop.advanceBy(16ms);
    paint();
    // The four are the back, the blue band, the white card of the page and its text.
    EXPECT_EQ(stage.frame().size(), 4U) << "at rest, all of it is drawn as its parts";
    EXPECT_LE(largestDifference(moving, canvas), 2) << "blending in another order rounds alike, give or take";
}

TEST_F(Painting, APageThatRisesInAScreenThatFadesIsOnePictureOnlyWhereNothingOfTheScreenLiesUnderIt) {
    // Drawn as one picture at 0.6, white hides the sheet under it: over a back of 51 in blue it
    // gives 0.6 × 255 + 0.4 × 51, about 173. Blended by itself over a sheet that has already
    // brought that channel to 173, it would give about 222. So the page can have its own picture
    // only where the screen has nothing beneath it.
    for (const bool sheetUnder : {false, true}) {
        SCOPED_TRACE(sheetUnder ? "over the screen's sheet" : "over nothing of the screen");
        const Group back = view.group();
        back.rect(stage.visible(), Color::hex(0x001933));
        const Group screen = view.group().setAlpha(0.6F);
        if (sheetUnder)
            screen.rect(stage.visible(), Color::hex(0x3080FF));
        else
            screen.rect({0, 0, 640, 200}, Color::hex(0x3080FF));
        // The card of the page begins at 220 within the page, and the band of the screen ends at
        // 200. Even when the page has risen fully to 0, the two do not overlap in the second kind
        // of screen.
        const Group page = screen.group().at(0, 1140);
        page.roundedRect({20, 220, 600, 900}, 24, Color::white());
        page.text("LEADERBOARD", {.font = "Oswald", .size = 50, .color = Color::black()}).at(320, 300);
        screen.node()->layer = true;
        page.animate({.time = 192ms, .easing = Easing::OutQuad, .y = 0});

        QImage canvas(1280, 2280, QImage::Format_RGB32);
        const auto paint = [&] { paintChanged(canvas); };
        const auto pages = [&] {
            return std::ranges::count_if(stage.frame(), [&](const DrawItem& item) {
                const auto* layer = std::get_if<LayerArt>(&item.art->content);
                return layer && layer->id == reinterpret_cast<std::uintptr_t>(page.node());
            });
        };
        paint();
        // Six frames are 96 of the 192 ms, so the page is still rising when its picture is looked
        // for.
        for (int frame = 1; frame <= 6; ++frame) {
            loop.advanceBy(16ms);
            paint();
            loop.runIdle();
        }
        EXPECT_EQ(pages(), sheetUnder ? 0 : 1)
            << "each blended by itself, the sheet would show through the page, which the screen's picture hides";
        if (!sheetUnder) {
            // The page is no longer inside the picture of the screen, so it has to carry the alpha
            // of the screen itself.
            EXPECT_EQ(stage.frame().back().alpha, 0.6F);
        }
        // Held where it is, the page is drawn into the screen's picture again, which fades as one.
        const QImage moving = canvas;
        // Stops the page where it is without moving it, so the frame composed next shows the same
        // scene put together another way, and the two can be compared pixel by pixel.
        page.cancelTransitions();
        stage.compose(canvas.width());
        ASSERT_EQ(pages(), 0);
        QImage whole(canvas.size(), canvas.format());
        // Drawn by another painter, so that this one goes on moving what only moves within the canvas.
        Painter anew{files};
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        EXPECT_LE(largestDifference(moving, whole), 1);
        back.remove();
        screen.remove();
        loop.settle();
    }
}

TEST_F(Painting, WhatRisesInAScreenThatFadesLooksAsTheScreensPictureWould) {
    struct Case {
        const char* name;
        float startY;
        float height;
        bool second;
        int frames;
    };
    // These are the arrangements in which a separate picture is hardest to get right. The second
    // page is taller than the stage of 1140, and the last two stand 100 units apart with cards 600
    // wide, so they overlap while both rise.
    const Case cases[] = {
        {"a page on screen from the first frame of its rise", 300, 900, false, 1},
        {"a page taller than the screen", 300, 1300, false, 3},
        {"two pages that overlap", 1140, 900, true, 8},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const Group back = view.group();
        back.rect(stage.visible(), Color::hex(0x001933));
        const Group screen = view.group().setAlpha(0.6F);
        screen.rect({0, 0, 640, 200}, Color::hex(0x3080FF));
        std::vector<Group> pages;
        for (int page = 0; page < (one.second ? 2 : 1); ++page) {
            // The group is copied out of the vector, so adding the second page, which may move the
            // elements, cannot leave this one dangling.
            const Group sheet = pages.emplace_back(screen.group().at(static_cast<float>(page) * 100, one.startY));
            sheet.roundedRect({20, 220, 600, one.height}, 24, Color::white());
            sheet.rect({100, 400, 300, 300}, Color::black());
            sheet.animate({.time = 192ms, .easing = Easing::OutQuad, .y = 0});
        }
        screen.node()->layer = true;
        QImage canvas(1280, 2280, QImage::Format_RGB32);
        const auto paint = [&] { paintChanged(canvas); };
        paint();
        for (int frame = 1; frame <= one.frames; ++frame) {
            loop.advanceBy(16ms);
            paint();
            loop.runIdle();
        }
        const QImage moving = canvas;
        // Both pages must be held before the stage is composed. One still rising could keep a
        // picture of its own, and the drawing below is meant to come from the picture of the
        // screen as a whole.
        for (const Group& page : pages)
            page.cancelTransitions();
        stage.compose(canvas.width());
        Painter anew{files};
        QImage whole(canvas.size(), canvas.format());
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        EXPECT_LE(largestDifference(moving, whole), 1) << "its parts one by one would show through each other";
        back.remove();
        screen.remove();
        loop.settle();
    }
}

TEST_F(Painting, AListThatScrollsLooksAsItsPartsWouldWhetherDrawnAheadOrInTheFrame) {
    view.rect(stage.visible(), Color::hex(0x001933));
    view.rect(stage.visible().inset(30), Color::white().withAlpha(0.8F));
    const ScrollView list = ScrollView::create(view, {0, 150, 640, 800});
    std::vector<Text> clocks;
    for (int row = 0; row < 12; ++row) {
        // Cards of 230 stand 260 apart, which leaves 30 units between them where the sheets behind
        // the list show through.
        const Group card = list.content().group().at(320, 150 + static_cast<float>(row) * 260);
        card.roundedRect({-290, -115, 580, 230}, 24, Color::hex(0x2060C0)).setShadow({.blur = 12, .offsetY = 6});
        card.image("images/home.png").at(-200, 0);
        clocks.push_back(card.text("4:59", {.font = "Oswald", .size = 50}).at(100, 0));
    }
    // This strip lies over the last 70 units of the list, which ends at 950, and stays while the
    // list moves under it. Pixels moved along with the list must not take the strip with them.
    view.rect({0, 880, 640, 70}, Color::black().withAlpha(0.5F));

    QImage canvas(1280, 2280, QImage::Format_RGB32);
    QImage whole(canvas.size(), canvas.format());
    const auto paint = [&] { paintChanged(canvas); };
    paint();
    // A finger's way down the list and back, with the pieces ahead drawn between some frames and not others.
    for (const float offset : {13.25F, 40.5F, 130.F, 390.75F, 700.F, 701.F, 420.F, 64.5F, 0.F}) {
        SCOPED_TRACE(offset);
        list.scrollTo(offset);
        if (offset == 130)
            clocks[2].setText("4:58");
        paint();
        // For small offsets no idle time is given, so whatever comes into view there has to be
        // drawn within the frame. Both ways must give the same pixels.
        if (offset > 100)
            loop.runIdle();
        // Drawn by another painter, so that this one goes on moving what only moves within the canvas.
        Painter anew{files};
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what it redraws is what it would draw anew";
    }
    list.content().node()->tiles = false;
    list.content().node()->moved();
    paint();
    // The whole drawing still holds the frame at offset 0 made from pictures of the cards, and the
    // canvas now has the same frame made from their parts. A level or two of rounding is allowed,
    // as the order of blending differs.
    EXPECT_LE(largestDifference(whole, canvas), 2) << "as one picture each, the cards look as their parts do";
}

TEST_F(Painting, AListOverASheetKeepsWhatIsBehindItWhenThatChangesNowAndThen) {
    view.rect(stage.visible(), Color::hex(0x001933));
    const Image drifting = view.image("images/home.png").setFrame({40, 100, 500, 500}, Fit::Stretch);
    const Image far = view.image("images/home.png").setFrame({400, 950, 150, 150}, Fit::Stretch);
    view.rect(stage.visible(), Color::white().withAlpha(0.95F));
    const ScrollView list = ScrollView::create(view, {0, 150, 640, 900});
    for (int row = 0; row < 12; ++row) {
        const Group card = list.content().group().at(320, 150 + static_cast<float>(row) * 260);
        card.roundedRect({-290, -115, 580, 230}, 24, Color::hex(0x2060C0)).setShadow({.blur = 12, .offsetY = 6});
        card.text("4:59", {.font = "Oswald", .size = 50}).at(100, 0);
    }

    // Which frames draw again what lies at the very back, and where.
    const Art* back = nullptr;
    bool drewBack = false;
    std::vector<Rect> backAreas;
    // The callback draws nothing and only notes whether the item at the very back was asked for,
    // and where. The image given to this backdrop is therefore not compared; the pixels are
    // checked with the painter's canvas.
    Backdrop backdrop([&](QPainter&, std::span<const DrawItem> items, const QRegion& area, const QImage*) {
        if (std::ranges::any_of(items, [&](const DrawItem& item) { return item.art.get() == back; })) {
            drewBack = true;
            backAreas.push_back(fromQt(area.boundingRect()));
        }
    });
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    QImage recorded(canvas.size(), canvas.format());
    float offset = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        list.scrollTo(offset += 23.5F);
        // The picture behind the sheet moves in every third frame, as a slower animation does.
        const bool drifts = frame % 3 == 2;
        if (drifts) {
            drifting.at(60 + static_cast<float>(frame) * 15, 360);
            far.at(470 - static_cast<float>(frame) * 5, 1020);
        }
        // The stage is composed once and the same change goes to the painter and to the recording
        // backdrop, so what is recorded is for the frame whose pixels are checked.
        const Rect changed = stage.compose(canvas.width());
        painter.paint(stage.frame(), canvas, changed);
        // Set before the backdrop paints, as the callback compares against it. The marks of the
        // frame before are cleared for the same reason.
        back = stage.frame().front().art.get();
        drewBack = false;
        backAreas.clear();
        backdrop.paint(stage.frame(), recorded, toQt(changed).toRect());
        // The first two frames are left unchecked, as the backdrop has nothing kept to start from.
        // From then on, frames 2, 5, 8 and 11 move the pictures behind the sheet and the others
        // only the list.
        if (frame > 1 && !drifts) {
            EXPECT_FALSE(drewBack) << "only the list moved, over what is kept behind it";
        } else if (frame > 1) {
            // One area for each of the two pictures, the upper one first. A single area around
            // both would draw again all that lies between them, though nothing changed there.
            ASSERT_EQ(backAreas.size(), 2U);
            EXPECT_LT(backAreas[0].bottom(), backAreas[1].top()) << "each drifting picture where it was and is";
        }

        Painter anew{files};
        QImage whole(canvas.size(), canvas.format());
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what it redraws is what it would draw anew";
    }
}

TEST_F(Painting, WhatStandsStillOverAKeptBackdropIsTakenIntoIt) {
    view.rect(stage.visible(), Color::hex(0x001933));
    view.image("images/home.png").setFrame({40, 100, 500, 500}, Fit::Stretch);
    const Shape dim = view.rect(stage.visible(), Color::black().withAlpha(0.8F)).setAlpha(0.2F);
    const ScrollView list = ScrollView::create(view, {0, 150, 640, 900});
    for (int row = 0; row < 12; ++row)
        list.content().rect({20, 50 + static_cast<float>(row) * 260, 600, 200}, Color::hex(0x2060C0));

    bool drewDim = false;
    // The callback may be called several times for a frame, so the mark is kept once set. The dim
    // is found by the alpha of its fill, which stays 0.8 while it fades, and the back and the rows
    // of the list are opaque.
    Backdrop backdrop([&](QPainter&, std::span<const DrawItem> items, const QRegion&, const QImage*) {
        drewDim = drewDim || std::ranges::any_of(items, [&](const DrawItem& item) {
                      const auto* shape = std::get_if<ShapeArt>(&item.art->content);
                      return shape && shape->fill.from.alpha < 1;
                  });
    });
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    QImage recorded(canvas.size(), canvas.format());
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        list.scrollTo(static_cast<float>(frame) * 31.5F);
        // The dim fades in over the first frames, as an overlay's does, and then stands still.
        if (frame < 4)
            dim.setAlpha(0.2F * static_cast<float>(frame + 1));
        const Rect changed = stage.compose(canvas.width());
        painter.paint(stage.frame(), canvas, changed);
        drewDim = false;
        backdrop.paint(stage.frame(), recorded, toQt(changed).toRect());
        // While it fades, the dim may be drawn or not, and nothing is asked of it. In frame 4 it
        // must be drawn once more, into what is kept, and from frame 5 on no more.
        if (frame == 4) {
            EXPECT_TRUE(drewDim) << "taken in once it has stood still for a frame";
        } else if (frame > 4) {
            EXPECT_FALSE(drewDim) << "only the list moved, over what is kept behind it";
        }
        Painter anew{files};
        QImage whole(canvas.size(), canvas.format());
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what it redraws is what it would draw anew";
    }
}

TEST_F(Painting, APieceOnAPlainSheetIsLaidOnItsColourAndLooksAsIfDrawnOverIt) {
    const Shape sheet = view.rect(stage.visible(), Color::hex(0xFCFCFD));
    const ScrollView list = ScrollView::create(view, {0, 150, 640, 800});
    std::vector<Text> clocks;
    for (int row = 0; row < 12; ++row) {
        const Group card = list.content().group().at(320, 150 + static_cast<float>(row) * 260);
        card.roundedRect({-290, -115, 580, 230}, 24, Color::hex(0x2060C0));
        card.image("images/home.png").at(-200, 0);
        clocks.push_back(card.text("4:59", {.font = "Oswald", .size = 50}).at(100, 0));
    }

    QImage canvas(1280, 2280, QImage::Format_RGB32);
    const auto paint = [&] { paintChanged(canvas); };
    paint();
    for (const float offset : {13.25F, 40.5F, 130.F, 390.75F, 420.F, 64.5F}) {
        SCOPED_TRACE(offset);
        list.scrollTo(offset);
        if (offset == 130)
            clocks[2].setText("4:58");
        // The pieces may already have been laid on the old colour, FCFCFD, which is so near to
        // white that a piece left on it would hardly be seen. The exact comparison below finds it.
        if (offset == 420)
            sheet.setFill(Color::white());
        paint();
        // Runs idle work until there is none left, so that each next frame starts with the pieces
        // ready and takes the way that this test is about.
        while (loop.runIdle()) {
        }
        Painter anew{files};
        QImage whole(canvas.size(), canvas.format());
        anew.paint(stage.frame(), whole, {0, 0, 1280, 2280});
        ASSERT_TRUE(canvas == whole) << "what changed in a piece, or under it, shows as if drawn anew";
    }
}

TEST_F(Painting, APictureLaidOnAColourIsOpaqueAndFollowsWhatChangesInIt) {
    // Each item of a content stands for a band of the picture, a third as high, in a see-through colour of its own.
    Layers layers([](QPainter& painter, std::span<const DrawItem> items, const QRegion& area, const QImage*) {
        painter.setClipRegion(area);
        for (const DrawItem& item : items)
            painter.fillRect(toQt(item.frame).toRect(), toQt(std::get<ShapeArt>(item.art->content).fill.from));
    });
    const auto band = [](int index, Color color) {
        const Rect frame{0, static_cast<float>(index) * 10, 30, 10};
        return DrawItem{
            .art = std::make_shared<const Art>(Art{{30, 10}, ShapeArt{.fill = color}}), .frame = frame, .reach = frame};
    };
    const Color red = Color::hex(0xFF0000).withAlpha(0.5F);
    const Color blue = Color::hex(0x0000FF).withAlpha(0.5F);
    // The middle band is left empty, so the picture has a clear third where nothing but the ground
    // can show.
    auto content = std::make_shared<const DisplayList>(DisplayList{band(0, red), band(2, blue)});
    // The ground is named only when asking whether the picture is ready, and the pixels are taken
    // after that, so the two calls belong together in this order. The id stays 1, which makes each
    // new content a change to the same picture.
    const auto colourAt = [&](const std::shared_ptr<const DisplayList>& shown, QRgb ground, int y) {
        const LayerArt layer{1, shown, false};
        EXPECT_TRUE(layers.readyOnGround(layer, {30, 30}, ground, {0, 0, 30, 30})) << "small enough to lay in a frame";
        return layers.onGround(layer, {0, 0, 30, 30}).pixel(15, y);
    };
    const QRgb white = qRgb(255, 255, 255);
    // Half of red over white leaves 255 in red and brings the other two channels down to 127. Half
    // of blue over black gives 128 below.
    EXPECT_EQ(colourAt(content, white, 5), qRgb(255, 127, 127));
    EXPECT_EQ(colourAt(content, white, 15), white) << "where the picture is clear, the colour shows";
    EXPECT_EQ(qAlpha(colourAt(content, white, 15)), 255);
    EXPECT_EQ(colourAt(content, qRgb(0, 0, 0), 25), qRgb(0, 0, 128)) << "laid on another colour";
    // Only the first band changes colour, on the ground used last. Without laying that band on
    // again, the red would still be there at row 5.
    content = std::make_shared<const DisplayList>(DisplayList{band(0, blue), band(2, blue)});
    EXPECT_EQ(colourAt(content, qRgb(0, 0, 0), 5), qRgb(0, 0, 128)) << "what changed in it is laid on again";

    const LayerArt large{2, content, false};
    // Told first that the large picture is shown, so that the idle work below knows of it even
    // though nothing is passed to prepare as coming up.
    layers.keepOnly({{.art = std::make_shared<const Art>(Art{{300, 300}, large})}});
    // At 300 by 300 the picture is not laid on its ground within the frame, unlike the one of 30
    // by 30. A caller has to be ready for this answer and draw it otherwise until idle time has
    // done the work.
    EXPECT_FALSE(layers.readyOnGround(large, {300, 300}, white, {0, 0, 300, 300}));
    EXPECT_FALSE(layers.prepare({})) << "laid on its ground while the loop is idle";
    EXPECT_TRUE(layers.readyOnGround(large, {300, 300}, white, {0, 0, 300, 300}));
    EXPECT_EQ(layers.onGround(large, {0, 0, 300, 300}).pixel(15, 5), qRgb(127, 127, 255));
}

TEST_F(Painting, APicturesSolidPartsAreTheOpaqueInsidesOfItsCardsAndFollowWhatChangesInIt) {
    // Each item stands for a card with round corners, traced as the painter traces one.
    Layers layers([](QPainter& painter, std::span<const DrawItem> items, const QRegion& area, const QImage*) {
        painter.setClipRegion(area);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const DrawItem& item : items) {
            painter.setBrush(toQt(std::get<ShapeArt>(item.art->content).fill.from));
            painter.drawRoundedRect(toQt(item.frame), 12, 12);
        }
    });
    const auto card = [](Rect frame, Color color) {
        return DrawItem{.art = std::make_shared<const Art>(Art{frame.size(), ShapeArt{.fill = color}}),
                        .frame = frame,
                        .reach = frame};
    };
    const Rect top{10, 10, 280, 150};
    const Rect bottom{10, 175, 280, 100};
    // The same id is used for every content, so the second call changes the picture that the first
    // one made. The solid parts are returned as a copy, which keeps the first result for
    // comparison after that change.
    const auto solidOf = [&](DisplayList content) {
        const Layers::Picture& picture =
            layers.picture({1, std::make_shared<const DisplayList>(std::move(content)), false}, {300, 300});
        for (const QRect& part : picture.solid)
            EXPECT_TRUE(opaqueIn(picture.pixels, part)) << "nothing shows through a solid part";
        return picture.solid;
    };
    const Color blue = Color::hex(0x2060C0);
    const std::vector<QRect> both = solidOf({card(top, blue), card(bottom, blue)});
    ASSERT_EQ(both.size(), 2U);
    // Less the 12 pixels of the corners at top and bottom, the card is opaque over its full width,
    // from row 22 for 126 rows. A part may be larger than this, and the check in the lambda makes
    // sure that it is still opaque.
    EXPECT_TRUE(both[0].contains(QRect(10, 10 + 12, 280, 150 - 24))) << "the larger card, but for its round corners";
    EXPECT_TRUE(both[1].contains(QRect(10, 175 + 12, 280, 100 - 24)));
    const std::vector<QRect> one = solidOf({card(top, blue), card(bottom, blue.withAlpha(0.9F))});
    ASSERT_EQ(one.size(), 1U) << "a card that has come to show what is behind it no longer hides it";
    // The card that did not change keeps exactly the same part, although the picture was drawn
    // again in the other one.
    EXPECT_EQ(one[0], both[0]);
}

TEST_F(Painting, PicturesDrawnAheadAreKeptUntilTheyAreNeitherShownNorAhead) {
    int drawn = 0;
    Layers layers([&](QPainter&, std::span<const DrawItem>, const QRegion&, const QImage*) { ++drawn; });
    DisplayList upcoming;
    for (std::uintptr_t id = 1; id <= 3; ++id) {
        // Each of its own look, else one would take over the picture of another.
        auto content = std::make_shared<const DisplayList>(
            1, DrawItem{.art = std::make_shared<const Art>(Art{{static_cast<float>(id), 1}})});
        upcoming.push_back({.art = std::make_shared<const Art>(Art{{10, 10}, LayerArt{id, content, false}})});
    }
    // Each call draws one picture, so a long list cannot hold up the loop in one go. The answer is
    // true once nothing is left, which the third call already finds after drawing the last one.
    EXPECT_FALSE(layers.prepare(upcoming));
    EXPECT_FALSE(layers.prepare(upcoming));
    EXPECT_TRUE(layers.prepare(upcoming)) << "a picture at a time";
    EXPECT_EQ(drawn, 3);
    // Only the first is shown now, but the other two are still among those last named as ahead,
    // and that is enough to keep them.
    layers.keepOnly({upcoming[0]});
    for (const DrawItem& item : upcoming)
        layers.picture(std::get<LayerArt>(item.art->content), item.art->size);
    EXPECT_EQ(drawn, 3) << "each was ready when it was shown";

    // With nothing named as ahead, only the picture of the first, which is shown, has a reason to
    // stay. The other two are drawn again, which takes the count from 3 to 5.
    layers.prepare({});
    for (const DrawItem& item : upcoming)
        layers.picture(std::get<LayerArt>(item.art->content), item.art->size);
    EXPECT_EQ(drawn, 5) << "the two that were no longer ahead had been let go, with no frame since";

    // The second and third were drawn in passing and are neither shown nor ahead, so the count
    // goes up by two once more, to 7.
    layers.keepOnly({upcoming[0]});
    for (const DrawItem& item : upcoming)
        layers.picture(std::get<LayerArt>(item.art->content), item.art->size);
    EXPECT_EQ(drawn, 7) << "a frame lets go of what it does not show and is not ahead";

    const LayerArt& first = std::get<LayerArt>(upcoming[0].art->content);
    // The id is new and the list is another object, but its items are equal to those of the first.
    // Contents must therefore be compared by what they hold for the picture to be found.
    const LayerArt builtAnew{99, std::make_shared<const DisplayList>(*first.content), false};
    layers.picture(builtAnew, upcoming[0].art->size);
    EXPECT_EQ(drawn, 7) << "a piece built anew from the same data takes over the picture of the one it replaces";
    layers.picture(
        {100, std::make_shared<const DisplayList>(*std::get<LayerArt>(upcoming[1].art->content).content), false},
        {10, 11});
    EXPECT_EQ(drawn, 8) << "not one of another size";
}

TEST_F(Painting, APictureDrawsAgainEachPartThatChangedByItselfNotAllBetweenThem) {
    std::vector<Rect> drawn;
    Layers layers([&](QPainter&, std::span<const DrawItem>, const QRegion& area, const QImage*) {
        drawn.push_back(fromQt(area.boundingRect()));
    });
    const auto box = [](Rect frame, Color color) {
        return DrawItem{.art = std::make_shared<const Art>(Art{frame.size(), ShapeArt{.fill = color}}),
                        .transform = Transform::of({frame.x, frame.y}, {1, 1}),
                        .frame = frame,
                        .reach = frame};
    };
    // Every call builds its arts anew, the white ground included. Only a comparison by look can
    // find that the ground is the same and that just the two small boxes differ.
    const auto layer = [&](Color top, Color bottom) {
        return LayerArt{1,
                        std::make_shared<const DisplayList>(DisplayList{box({0, 0, 100, 400}, Color::white()),
                                                                        box({10, 10, 20, 20}, top),
                                                                        box({10, 370, 20, 20}, bottom)}),
                        false};
    };
    layers.picture(layer(Color::black(), Color::black()), {100, 400});
    layers.picture(layer(Color::white(), Color::white()), {100, 400});
    // First the whole picture, then each box by itself. One area around both would have been 20
    // wide and 380 high, from row 10 to row 390.
    EXPECT_EQ(drawn, (std::vector<Rect>{{0, 0, 100, 400}, {10, 10, 20, 20}, {10, 370, 20, 20}}));
}

TEST_F(Painting, EachPartOfAPictureThatChangedIsDrawnAsAWholeDrawingGivesIt) {
    view.rect(stage.visible(), Color::white());
    const ScrollView list = ScrollView::create(view, stage.visible());
    // A highlighted row, whose see-through sheet lies under both texts that change.
    const Group row = list.content().group();
    // At an alpha of 0.1 this sheet shows any mistake in drawing a part again: laid over its own
    // old pixels it would come out darker, and left out it would be missing under the new text.
    row.rect({0, 0, 640, 1000}, Color::hex(0x3080F0).withAlpha(0.1F));
    const Text count = row.text("6", {.size = 40, .color = Color::black()}).at(100, 100);
    const Text label = row.text("DONE", {.size = 40, .color = Color::black()}).at(100, 900);
    QImage canvas(1280, 2280, QImage::Format_RGB32);
    // Its picture is made while the loop is idle, and shows from the next frame on.
    for (int frame = 0; frame < 2; ++frame) {
        paintChanged(canvas);
        while (loop.runIdle()) {
        }
        stage.invalidate();
    }
    // Without a picture in the frame the texts would be drawn straight onto the canvas, and the
    // comparison below would say nothing about pictures.
    ASSERT_TRUE(std::ranges::any_of(
        stage.frame(), [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); }));
    count.setText("5");
    label.setText("NEXT");
    paintChanged(canvas);
    const auto differs = differenceOf(canvas, painter.drawAfresh(stage.frame(), canvas.size()));
    EXPECT_FALSE(differs) << differs->pixels << " pixels differ, by up to " << differs->largest;
}

TEST_F(Painting, AnItemLooksTheSameWhateverTheOneDrawnBeforeItLeft) {
    // A form's sheet on its card, as the form slides out to the left: the card, drawn only where the sheet leaves it
    // showing, turns smoothing on for its round corners, and Qt fills a rectangle this large and this far off the
    // canvas a level short in its last row when smoothing is on.
    view.roundedRect({-638.5F, -177.5F, 725, 695.5F}, 24, Color::hex(0xFCFCFD)).setShadow({.blur = 16, .offsetY = 6});
    view.rect({-638.5F, -152, 725, 644.5F}, Color::hex(0xFCFCFD));
    stage.compose(1280);
    // The sheet was added last, so it is the last item. Its box reaches beyond the canvas to the
    // left and above: from -1277 with a width of 1450 it ends at column 173, and only the part on
    // the canvas can be compared.
    const QRect sheet = toQt(stage.frame().back().frame).toRect() & QRect(0, 0, 1280, 2280);
    QImage plain(sheet.size(), QImage::Format_RGB32);
    plain.fill(QColor(0xFCFCFD));
    const auto differs = differenceOf(painter.drawAfresh(stage.frame(), {1280, 2280}).copy(sheet), plain);
    EXPECT_FALSE(differs) << differs->pixels << " pixels differ, by up to " << differs->largest;
}

TEST_F(Painting, AShadedOrTurnedShapeLooksAsDrawnWholeWhereverItIsCut) {
    view.rect(stage.visible(), Color::hex(0x204060));
    // A bet slip's row of amounts, shaded across, which the strip below cuts.
    view.roundedRect({40, 560, 560, 120}, 20, Paint{Color::white(), Color::hex(0xB0C0D0), Axis::Horizontal});
    // A sideways player's bar, see-through over the clip.
    const Group player = view.group().at(320, 570);
    // Turned by 90 degrees about the middle of the group, this wide bar stands upright, 1000 units
    // tall from 70 to 1070, so the bands below cut across what was its length.
    player.rect({-500, -280, 1000, 80}, Color::black().withAlpha(0.65F));
    player.roundedRect({-400, 100, 700, 120}, 30, Color::white().withAlpha(0.5F));
    player.node()->rotation = 90;
    stage.compose(1280);
    const QImage fresh = painter.drawAfresh(stage.frame(), {1280, 2280});
    // The bands cut the shapes at their full width, in three rows, and in seven columns. The last
    // starts in the middle of the shaded row, so shading that began at the edge of the band, and
    // not at the edge of the box, would give other colours.
    for (const Rect band : {Rect{0, 700, 1280, 300}, Rect{0, 1221, 1280, 3}, Rect{640, 0, 7, 2280}}) {
        QImage canvas(1280, 2280, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        painter.paint(stage.frame(), canvas, band);
        const QRect pixels = toQt(band).toRect();
        const auto differs = differenceOf(canvas.copy(pixels), fresh.copy(pixels));
        EXPECT_FALSE(differs) << "in " << band.x << "," << band.y << ": " << differs->pixels << " pixels differ";
    }
}

TEST_F(Painting, TheWholeDrawingTakesALayersPictureAgainOnlyForTheVeryContentItWasDrawnFrom) {
    const Group screen = view.group();
    screen.rect(stage.visible(), Color::white());
    const Text count = screen.text("6 SPIN(S)", {.size = 40, .color = Color::black()}).at(320, 500);
    screen.node()->layer = true;
    stage.compose(1280);
    ASSERT_TRUE(std::holds_alternative<LayerArt>(stage.frame().back().art->content));
    // The result is thrown away on purpose. The call leaves the painter with a picture of the
    // layer as it was, which the second drawing could wrongly take again.
    painter.drawAfresh(stage.frame(), {1280, 2280});
    count.setText("5 SPIN(S)");
    stage.compose(1280);
    // The two painters differ only in what they have drawn before. The layer has the same node in
    // both frames, so a picture found by that alone would still show the old text here.
    const auto differs = differenceOf(painter.drawAfresh(stage.frame(), {1280, 2280}),
                                      Painter(files).drawAfresh(stage.frame(), {1280, 2280}));
    EXPECT_FALSE(differs) << differs->pixels << " pixels differ from a painter that never drew before";
}

TEST_F(Painting, ThePixelsOfPartsAheadAreMadeOneAtATimeAfterThePiecesPictures) {
    std::vector<const Art*> drawn;
    Layers layers([&](QPainter&, std::span<const DrawItem> items, const QRegion&, const QImage*) {
        for (const DrawItem& item : items)
            drawn.push_back(item.art.get());
    });
    const auto text = [](std::string words) {
        return DrawItem{.art = std::make_shared<const Art>(Art{{100, 40}, TextArt{std::move(words), {}}}),
                        .frame = {0, 0, 100, 40},
                        .reach = {0, 0, 100, 40}};
    };
    const auto word = std::make_shared<const Art>(Art{{10, 10}, TextArt{"word", {}}});
    // The callback is given the items inside a layer and not the layer itself, so the piece shows
    // up in the record as this word.
    auto content = std::make_shared<const DisplayList>(1, DrawItem{.art = word});
    DisplayList upcoming{text("Row 1"),
                         {.art = std::make_shared<const Art>(Art{{10, 10}, ShapeArt{.fill = Color::white()}})},
                         {.art = std::make_shared<const Art>(Art{{10, 10}, LayerArt{1, content, false}})},
                         text("Row 2")};
    // Three calls for four items: the piece, the first text and the second text take one each, and
    // the plain shape takes none.
    EXPECT_FALSE(layers.prepare(upcoming));
    EXPECT_FALSE(layers.prepare(upcoming));
    EXPECT_TRUE(layers.prepare(upcoming));
    EXPECT_EQ(drawn, (std::vector{word.get(), upcoming[0].art.get(), upcoming[3].art.get()}))
        << "the piece's picture first, then each text; a plain shape keeps no pixels";
    EXPECT_TRUE(layers.prepare(upcoming));
    EXPECT_EQ(drawn.size(), 3U) << "each is made once";

    // The second row keeps its art and is only shown wider, while the first gets a new art with
    // the same words and size. Each of them is made again, one call for each, so the count goes
    // from 3 to 5.
    upcoming[3].frame.width = 200;
    upcoming[0] = text("Row 1");
    EXPECT_FALSE(layers.prepare(upcoming));
    EXPECT_TRUE(layers.prepare(upcoming));
    EXPECT_EQ(drawn.size(), 5U) << "a new art, and one shown at another size, are made again";

    // One art listed at two sizes, as a card at two parts of a pixel is, is made at each, once.
    DisplayList twice{upcoming[3], upcoming[3]};
    twice[1].frame.height = 41;
    // The size of 200 by 40 is ready from before, so only the one 41 high is made. The next call
    // makes nothing, which shows that the two sizes of one art do not push each other out.
    EXPECT_TRUE(layers.prepare(twice));
    EXPECT_TRUE(layers.prepare(twice));
    EXPECT_EQ(drawn.size(), 6U) << "made once at the new size, and then both are ready";
}

} // namespace
} // namespace pikora::test
