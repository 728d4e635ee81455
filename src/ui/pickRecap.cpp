#include "ui/pickRecap.h"

#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "model/lookupTables.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora::ui {
namespace {

constexpr Rect plateFrame{0, 0, 290, 84};
constexpr float plateGap = 10;
/// The share of the show banner's height that lies below its ribbon.
constexpr float bannerFringe = 0.055F;

Group pickPlate(App& app, const Group& parent, const PickSummary& pick, const std::string& marginCaption) {
    const Group plate = parent.group();
    plate.roundedRect(plateFrame, 12, color::white).setShadow({.blur = 8, .offsetY = 3, .color = cardShadow.color});
    plate.image("images/teamNameRectangle.png").setFrame({0, 0, 100, plateFrame.height}, Fit::Stretch);
    const TextStyle side{.font = font::oswald, .size = 22, .maxWidth = 72};
    plate.text(pick.firstSide, side).at(46, 19);
    plate.text("VS", {.font = font::oswald, .size = 13, .color = color::mist}).at(46, 42);
    plate.text(pick.secondSide, side).at(46, 65);

    const Image logo = plate.image("images/placeholderImage.png").setSize({64, 64}).at(142, 42);
    if (pick.picked)
        app.images.grabEntityImage(logo, *pick.picked, PictureSize::Thumbnail);

    plate.text(marginCaption, {.size = 19, .color = color::ink}).at(234, 23);
    const TextStyle band{.font = font::oswald, .size = 31, .color = color::deepBlue, .maxWidth = 96};
    plate.text(pick.margin.empty() ? "-" : pick.margin, band).at(234, 55);
    return plate;
}

} // namespace

Group goldPanel(const Group& parent, Rect frame, float radius) {
    const Group panel = parent.group();
    panel.roundedRect(frame, radius, color::gold);
    panel.image("images/onboardingArrows.png").setFrame(frame, Fit::Cover).setRadius(radius);
    return panel;
}

Image cornerFigure(const Group& parent, std::string_view name, Rect area) {
    const Image figure = parent.image(concat("images/", name, ".png")).scaleToHeight(area.height);
    if (figure.width() > area.width)
        figure.scaleToWidth(area.width);
    return figure.anchored(anchor::bottomRight).at(area.right(), area.bottom());
}

Group pickPlates(App& app, const Group& parent, Rect area, std::span<const PickSummary> picks,
                 const std::string& marginCaption) {
    const Group plates = parent.group();
    Column column({0, 0}, Align::Left);
    for (const PickSummary& pick : picks)
        column.add(pickPlate(app, plates, pick, marginCaption), plateGap);
    fitInto(plates, area);
    place(plates, anchor::left, area.at(0, 0.5));
    return plates;
}

Group agreementLine(const Group& parent, std::string percentText, float size) {
    const Group line = parent.group();
    row({line.text(agreementText(std::move(percentText)), {.font = font::oswald, .size = size, .color = color::yellow}),
         line.text("PLAYERS AGREE", {.font = font::oswaldLight, .size = size * 0.9F})},
        10, {0, 0});
    return line;
}

Group showPickBanner(const Group& parent, Rect frame, const ShowPick& pick) {
    const Group banner = parent.group();
    banner.image("images/bannerHV@3x.png").setFrame(frame, Fit::Stretch);
    const Rect words = frame.column(0, 2).moved(12, 0);
    banner.text("YOUR PICK", {.font = font::industry, .size = 38}).at(words.at(0.5, 0.25F));
    banner.text(pick.name, {.font = font::oswald, .size = 66, .color = color::yellow, .maxWidth = words.width - 32})
        .at(words.center());
    agreementLine(banner, concat(pick.percent, "%"), 30).at(words.at(0.5, 0.76F));
    // Only a contestant of the show has a picture.
    if (singerNames(pick.singerKey)) {
        const Rect stand = frame.column(1, 2).inset(12, 0).moved(0, -frame.height * bannerFringe);
        banner.image(concat("images/", pick.singerKey, "_social_share.png")).setFrame(stand);
    }
    return banner;
}

Group tuneInLine(const Group& parent, const File& logo) {
    const Group line = parent.group();
    row({line.image(logo).setSize({220, 110}), line.image("images/tuneIn@3x.png").setSize({280, 100})}, 24, {0, 0});
    return line;
}

} // namespace pikora::ui
