/*
 * Composes the pieces that show what a user has picked: plates for matches, a banner for a show,
 * and the panel, figure and lines that go with them. Each function draws into a new group, or a
 * single image, under the given parent and returns it for the caller to place or decorate. The
 * plates are stacked at full size first and then scaled as one, so their proportions hold in any
 * area. The lines of text and logos are centred on their own origin, so at() places them by their
 * middle.
 */
#include "ui/pickRecap.h"

#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "model/lookupTables.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora::ui {
namespace {

constexpr float plateGap = 10;
/// The share of the show banner's height that lies below its ribbon.
constexpr float bannerFringe = 0.055F;

// Works from left to right, each part starting from the edge of the one before: the sides' plate,
// the logo, then the band for the caption and margin. All of it follows from the height, except
// that the band takes the remaining width.
Group pickPlate(App& app, const Group& parent, const PickSummary& pick, const std::string& marginCaption, Size size) {
    const Group plate = parent.group();
    const Rect frame{0, 0, size.width, size.height};
    // The sides' plate keeps its own shape, as tall as the row; the picked team and the margin share the rest.
    const Rect names{0, 0, size.height * 100 / 84, size.height};
    const float logoSide = size.height * 0.76F;
    const float logoX = names.right() + 10 + logoSide / 2;
    // For a plate of 290 by 84 the sides take 100, the logo is 63.84 wide around 141.92, and the
    // band runs from 177.84 to 286. A plate that is too narrow for its height would leave the band
    // no width.
    const Rect band = Rect::between(logoX + logoSide / 2 + 4, 0, frame.right() - 4, frame.bottom());

    plate.roundedRect(frame, 12, color::white).setShadow({.blur = 8, .offsetY = 3, .color = cardShadow.color});
    plate.image("images/teamNameRectangle.png").setFrame(names, Fit::Stretch);
    const TextStyle side{.font = font::oswald, .size = 22, .maxWidth = names.width - 28};
    const float nameX = names.width * 0.46F;
    plate.text(pick.firstSide, side).at(nameX, names.at(0, 0.23F).y);
    plate.text("VS", {.font = font::oswald, .size = 13, .color = color::mist}).at(nameX, names.centerY());
    plate.text(pick.secondSide, side).at(nameX, names.at(0, 0.77F).y);

    // A question left open has no team to show, rather than a blank stand-in.
    if (pick.picked) {
        const Image logo = plate.image("images/placeholderImage.png").setSize({logoSide, logoSide});
        logo.at(logoX, frame.centerY());
        app.images.grabEntityImage(logo, *pick.picked, PictureSize::Thumbnail);
    }

    plate.text(marginCaption, {.size = 19, .color = color::ink, .maxWidth = band.width}).at(band.at(0.5F, 0.27F));
    const TextStyle range{.font = font::oswald, .size = 31, .color = color::deepBlue, .maxWidth = band.width};
    // An empty margin is shown as a dash, so the caption above never stands alone.
    plate.text(pick.margin.empty() ? "-" : pick.margin, range).at(band.at(0.5F, 0.65F));
    return plate;
}

} // namespace

Group goldPanel(const Group& parent, Rect frame, float radius) {
    const Group panel = parent.group();
    panel.roundedRect(frame, radius, color::gold);
    // The picture needs the same radius as the ground, or its square corners would cover the
    // rounded ones.
    panel.image("images/onboardingArrows.png").setFrame(frame, Fit::Cover).setRadius(radius);
    return panel;
}

Image cornerFigure(const Group& parent, std::string_view name, Rect area) {
    // Fills the height first and gives way to the width if need be. In an area of 300 by 400, a
    // picture of 800 by 1000 becomes 320 by 400, which is too wide, and ends as 300 by 375.
    const Image figure = parent.image(concat("images/", name, ".png")).scaleToHeight(area.height);
    if (figure.width() > area.width)
        figure.scaleToWidth(area.width);
    return figure.anchored(anchor::bottomRight).at(area.right(), area.bottom());
}

Group pickPlates(App& app, const Group& parent, Rect area, std::span<const PickSummary> picks,
                 const std::string& marginCaption, Size plateSize) {
    const Group plates = parent.group();
    // The starting point is arbitrary, since the whole group is moved afterwards by its measured
    // frame. For the same reason the gap above the first plate leaves no space at the top.
    Column column({0, 0}, Align::Left);
    for (const PickSummary& pick : picks)
        column.add(pickPlate(app, plates, pick, marginCaption, plateSize), plateGap);
    fitInto(plates, area);
    // Fitting centres the plates in the area, so this must come after it to bring them to the left
    // edge. Their vertical middle stays the same.
    place(plates, anchor::left, area.at(0, 0.5));
    return plates;
}

Group agreementLine(const Group& parent, std::string percentText, float size, Color tint) {
    const Group line = parent.group();
    // Centred on the line's origin, which lets the banner place the finished group with at().
    row({line.text(agreementText(std::move(percentText)), {.font = font::oswald, .size = size, .color = tint}),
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
        // Lifts the picture by the share of the banner below the ribbon, so that it stands on the
        // ribbon: in a frame 400 high it rises by 22.
        const Rect stand = frame.column(1, 2).inset(12, 0).moved(0, -frame.height * bannerFringe);
        banner.image(concat("images/", pick.singerKey, "_social_share.png")).setFrame(stand);
    }
    return banner;
}

Group tuneInLine(const Group& parent, const File& logo) {
    const Group line = parent.group();
    // The fixed sizes and the gap add up to 220 + 24 + 280 = 524, so the line reaches 262 to
    // either side of its origin.
    row({line.image(logo).setSize({220, 110}), line.image("images/tuneIn@3x.png").setSize({280, 100})}, 24, {0, 0});
    return line;
}

} // namespace pikora::ui
