#include "engine/painter/painter.h"

#include "desktop/qtTest.h"
#include "engine/stage.h"
#include "support/fakeStage.h"

#include <QImage>

namespace pikora::test {
namespace {

class Painting : public QtTest {
protected:
    QImage captured(const Group& group, Rect area, PictureFormat format = PictureFormat::Png) const {
        return QImage::fromData(QByteArray::fromStdString(stage.capture(group, area, {.format = format})));
    }

    platform::Files files{PIKORA_RESOURCES, folder.path()};
    Painter painter{files};
    FakeTextInput textInput;
    Stage stage{loop, painter, textInput, {640, 1140}, {1280, 2280}};
    Group view = stage.background();
};

TEST_F(Painting, TextWrapsShrinksAndIsCutToItsRoom) {
    const std::string words = "Harbor have not lost at home since May";
    const Size line = painter.measure(words, {.size = 30});
    EXPECT_FLOAT_EQ(line.height, 36);
    EXPECT_LT(painter.measure(words, {.font = "Oswald", .size = 30}).width, line.width);
    EXPECT_EQ(painter.measure(words, {.size = 30, .width = 400}), (Size{400, 72}));
    EXPECT_EQ(painter.measure(words, {.size = 30, .width = 100, .maxLines = 2}), (Size{100, 72}));
    EXPECT_NEAR(painter.measure(words, {.size = 30, .maxWidth = line.width * 0.8F}).height, 36 * 0.8, 0.01);
    EXPECT_LE(painter.measure(words, {.size = 30, .maxWidth = 100}).width, 100);
    EXPECT_NEAR(painter.measure(words, {.size = 30, .maxWidth = 100}).height, 36 * 0.7, 0.01);

    const std::string amount = "$686,419,746.84";
    const float amountWidth = painter.measure(amount, {.size = 30}).width;
    EXPECT_NEAR(painter.measure(amount, {.size = 30, .maxWidth = amountWidth / 2}).height, 36 * 0.5, 0.01)
        << "a figure shrinks as far as it must and is never cut";
}

TEST_F(Painting, AGroupOffScreenIsSavedTintedAndMaskedAtTheDevicesResolution) {
    const Group card = stage.offscreen().group();
    card.image("images/whiteRectangle@3x.png")
        .setFrame({0, 0, 50, 50})
        .setTint(Color::hex(0xFF0000))
        .setMask("images/playerMask.png");
    const QImage png = captured(card, card.frame());
    ASSERT_EQ(png.size(), QSize(100, 100));
    EXPECT_EQ(png.pixel(50, 50), 0xFFFF0000);
    EXPECT_EQ(qAlpha(png.pixel(2, 2)), 0);
    EXPECT_GT(qGreen(captured(card, card.frame(), PictureFormat::Jpeg).pixel(2, 2)), 240) << "JPEG lies on white";
}

TEST_F(Painting, AFileIsReadAnewWhenItChangesAndIgnoredWhenItIsNoPicture) {
    const File file("photo.jpeg", Folder::Documents);
    const auto save = [&](Color color) {
        const Group group = stage.offscreen().group();
        files.write(file, stage.capture(group, group.rect({0, 0, 9, 9}, color).frame()));
    };
    save(Color::black());
    const Image image = view.image(file);
    EXPECT_EQ(captured(view, image.frame()).pixel(5, 5), 0xFF000000);
    save(Color::white());
    EXPECT_TRUE(image.setFile(file));
    EXPECT_EQ(captured(view, image.frame()).pixel(5, 5), 0xFFFFFFFF);
    const File photo("flat.jpg", Folder::Documents);
    const Group flat = stage.offscreen().group();
    files.write(photo,
                stage.capture(flat, flat.rect({0, 0, 9, 9}, Color::black()).frame(), {.format = PictureFormat::Jpeg}));
    EXPECT_FALSE(painter.describe(photo)->opaque) << "a downloaded picture may not decode";
    EXPECT_TRUE(painter.describe(File("images/accountCard.png"))->opaque);
    EXPECT_FALSE(painter.describe(File("images/home.png"))->opaque);

    files.write(file, "<html>");
    EXPECT_FALSE(image.setFile(file));
    EXPECT_FALSE(view.image("images/noSuchPicture.png").isLoaded());
    EXPECT_EQ(painter.missingArt(), std::set<std::string>{"images/noSuchPicture.png"});
}

TEST_F(Painting, RedrawingWhatChangedGivesTheSameAsRedrawingAll) {
    view.rect(stage.visible(), Color::hex(0x001933));
    const Group moving = view.group().at(200, 300);
    moving.roundedRect({-90, -60, 180, 120}, 20, Color::white()).setShadow({.blur = 16, .offsetY = 8});
    moving.text("Ågy", {.font = "Oswald", .size = 70, .color = Color::black()});
    moving.image("images/home.png").setRotation(30).at(90, 0);
    moving.animate({.time = 100ms, .x = 333.3F, .alpha = 0.5, .scale = 1.3F});

    QImage canvas(833, 1484, QImage::Format_RGB32);
    for (int frame = 0; frame < 10; ++frame, loop.advanceBy(16ms)) {
        const Rect changed = stage.compose(canvas.width());
        painter.paint(stage.frame(), canvas, changed);
    }
    QImage whole(canvas.size(), canvas.format());
    painter.paint(stage.frame(), whole, {0, 0, 833, 1484});
    EXPECT_TRUE(canvas == whole);
}

} // namespace
} // namespace pikora::test
