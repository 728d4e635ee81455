/*
 * Draws the leading places as blocks of different heights, each with a portrait, medal, name and
 * figure. podium() sets up the clipped ground and calls drawPlace() for each place, passing null
 * where the standings are too short. Places count from 1 and follow the order of the standings,
 * while a person's own rank decides only the medal.
 */
#include "ui/podium.h"

#include "base/lists.h"
#include "base/text.h"
#include "ui/layout.h"
#include "ui/style.h"

#include <array>

namespace pikora::ui {
namespace {

struct Step {
    int column = 0;
    float diameter = 0;
    float height = 0;
};

// Ordered by place, not by column: the first stands in the middle, the second on the left and the
// third on the right.
constexpr std::array<Step, podiumPlaces> steps = {{{1, 148, 104}, {0, 118, 80}, {2, 118, 68}}};

File medalOf(const RankedPerson& who, int place) {
    // People who share a rank get the same medal: two with rank 1 both get the first, though they
    // stand on different blocks. A rank that is no number, or is outside the podium, falls back to
    // the place.
    const std::int64_t rank = parseInteger(who.rank).value_or(place);
    return concat("images/leaderboardImage", rank >= 1 && rank <= podiumPlaces ? rank : place, "@3x.png");
}

void drawPlace(App& app, const Group& parent, Rect frame, int place, const RankedPerson* who) {
    const Step& step = *elementAt(steps, place - 1);
    // The outer inset is 6 short of the margin and each column gives up 6 on both sides, so the
    // blocks keep the full margin outside and 12 between them.
    const Rect column = frame.inset(margin - 6, 0).column(step.column, podiumPlaces).inset(6, 0);
    const Rect block = column.bottomStrip(step.height);
    // The block's lower corners lie beyond the clip.
    parent.roundedRect({block.x, block.y, block.width, block.height + 16}, 16, {color::deepBlue, color::navy});

    // Stacks upwards from the block. For the first place the portrait spans 128 to 276 above the
    // frame's bottom and the name is centred at 304, so larger steps need a higher podium.
    const Point face{column.centerX(), block.top() - 24 - step.diameter / 2};
    parent.circle(face, step.diameter / 2 + 5, color::white);
    // An unfilled place keeps its block and a plain disc; nothing below may run without a person.
    if (!who) {
        parent.image("images/iconSportBackground@3x.png").setSize({step.diameter, step.diameter}).at(face);
        return;
    }
    portrait(app, parent, *who, step.diameter).at(face);
    parent.image(medalOf(*who, place)).scaleToWidth(step.diameter).at(face.x, face.y + step.diameter / 2);
    parent
        .text(oneLine(who->person.name),
              {.font = font::proximaBold, .size = 26, .color = color::ink, .maxWidth = column.width})
        .at(face.x, face.y - step.diameter / 2 - 28);

    const TextStyle style{.font = font::oswaldMedium,
                          .size = place == 1 ? 42.F : 34.F,
                          .color = place == 1 ? color::gold : color::white,
                          .maxWidth = column.width - 48};
    // The namespace is needed because the parameter place hides the function of that name.
    ui::place(standingFigure(parent, who->figure, who->money, style), anchor::center, block.moved(0, 3).center());
}

} // namespace

void podium(App& app, const Group& parent, Rect area, std::span<const RankedPerson> standings) {
    const Rect frame = area.topStrip(podiumHeight);
    const Group view = parent.group().setClip(frame);
    view.rect(frame, color::band.withAlpha(0.75F));
    for (int place = 1; place <= podiumPlaces; ++place)
        drawPlace(app, view, frame, place, elementAt(standings, place - 1));
}

} // namespace pikora::ui
