/*
 * Draws one driver's row in three parts: pictures at the left, the name lines in the middle, the
 * pick at the right. driverRow cuts the pick's strip off the right edge first and gives the names
 * what lies between namesLeft and that strip, so a wider pick leaves less room for names. The
 * parts share no state beyond the row they are given. verdictColor holds the one colour rule for
 * right, wrong and undecided.
 */
#include "scripts/results/driverRow.h"

#include "model/format.h"
#include "model/racing.h"
#include "scripts/results/resultPieces.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr Color rightColor = Color::hex(0x1DB28B);
constexpr float namesLeft = 212;
constexpr float pickWidth = 172;
constexpr float markSize = 40;

void drawPictures(App& app, const Group& parent, Rect frame, const std::string& assetId) {
    // The clip has to be the row's frame because the driver is taller than the row: centred 94
    // below the top, a figure of 204 runs from 8 above the row to 196 below its top, past a height
    // of 184.
    const Group view = parent.group().setClip(frame);
    const float x = frame.left() + 122;
    view.image("images/driverShadow.png").setSize({200, frame.height}, Fit::Stretch).at(x, frame.centerY());
    // The row's edge cuts the driver off at the chest.
    ui::entityLogo(app, view, {.athleteId = assetId, .type = EntityType::RacecarDriver}, frame.height)
        .setSize({136, 204})
        .at(x, frame.top() + 94);
    ui::entityLogo(app, view, {.athleteId = assetId, .type = EntityType::Racecar}, 76)
        .at(frame.left() + 48, frame.top() + 40);
}

void drawNames(const Group& parent, Rect frame, const DriverRow& row) {
    const Group view = parent.group();
    const auto style = [&](const char* font, float size, Color color) {
        return TextStyle{.font = font, .size = size, .color = color, .align = Align::Left, .maxWidth = frame.width};
    };
    ui::Column lines({0, 0}, Align::Left);
    lines.add(view.text(driverNameLine(row.driver.firstName), style(ui::font::oswald, 24, ui::color::slate)));
    lines.add(view.text(driverNameLine(row.driver.lastName), style(ui::font::oswaldMedium, 38, ui::color::ink)));
    if (row.position)
        lines.add(view.text(ordinalText(*row.position), style(ui::font::industry, 30, ui::color::blue)), 6);
    // Placed only after the lines are in, by the group's left middle, so that two lines sit as
    // well centred as three when there is no position.
    ui::place(view, anchor::left, frame.at(0, 0.5F));
}

void drawPick(const Group& parent, Rect frame, const DriverRow& row) {
    const Point middle = frame.center();
    parent.image("images/placeholderImage.png").setSize({132, 132}).setAlpha(0.16F).at(middle);
    parent.text("FINISH POS.", pickCaptionStyle()).at(middle.x, middle.y - 26);
    parent
        .text(row.pick,
              {.font = ui::font::oswaldMedium, .size = 42, .color = ui::color::deepBlue, .maxWidth = frame.width - 24})
        .at(middle.x, middle.y + 16);
    parent.roundedRect(Rect::around(frame.at(0, 0.5F), {4, 104}), 2, verdictColor(row.right));
    // Tests whether there is a verdict, not which one: a wrong pick enters here too and gets the
    // cross.
    if (row.right) {
        parent.image(*row.right ? "images/iconCheck@3x.png" : "images/iconX@3x.png")
            .setSize({markSize, markSize})
            .at(frame.left() - markSize, middle.y);
    }
}

} // namespace

void driverRow(App& app, const Group& parent, Rect frame, const DriverRow& row) {
    const Rect pick = Rect::between(frame.right() - pickWidth, frame.top(), frame.right(), frame.bottom());
    drawPictures(app, parent, frame, row.driver.assetId);
    // The gap of 72 before the pick holds the mark, centred 40 left of the strip. In a frame 640
    // wide the strip starts at 468 and the names run from 212 to 396.
    drawNames(parent, Rect::between(frame.left() + namesLeft, frame.top(), pick.left() - 72, frame.bottom()), row);
    drawPick(parent, pick, row);
}

Color verdictColor(std::optional<bool> right) {
    if (!right)
        return ui::color::hairline;
    return *right ? rightColor : ui::color::red;
}

} // namespace pikora
