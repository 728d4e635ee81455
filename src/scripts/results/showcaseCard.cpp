/*
 * Draws one expert's card into a list and answers its group, the room left for the caller's
 * content, and the distance to the next card.
 */
#include "scripts/results/showcaseCard.h"

#include "ui/style.h"

namespace pikora {
namespace {

constexpr float padding = 16;
constexpr float tileHeight = 104;
constexpr float portraitSize = 88;

} // namespace

ShowcaseCard showcaseCard(const Group& list, float listWidth, const SampleExpert& expert, float bodyHeight) {
    const Group view = list.group();
    // The three paddings lie above the tile, between tile and body, and below the body. A body of
    // 200 makes a card 104 + 200 + 48 = 352 high.
    const Rect card = Rect{0, showcaseGap, listWidth, tileHeight + bodyHeight + 3 * padding}.inset(ui::margin - 8, 0);
    view.image("images/Detail Symbol@3x.png").setFrame(card, Fit::Stretch).setRadius(ui::cardRadius);

    const Rect tile = card.inset(padding).topStrip(tileHeight);
    view.image("images/mainTileButton@3x.png").setFrame(tile, Fit::Pill);
    view.image(expert.portrait).setSize({portraitSize, portraitSize}).at(tile.left() + tileHeight / 2, tile.centerY());
    TextStyle style{.font = ui::font::oswaldMedium, .size = 34, .color = ui::color::paper, .align = Align::Left};
    const float left = tile.left() + tileHeight + 12;
    view.text(expert.name, style).at(left, tile.centerY() - 16);
    style.font = ui::font::proxima;
    style.size = 23;
    view.text(expert.handle, style).at(left, tile.centerY() + 23);
    view.image("images/OrvelNFL@3x.png").setSize({112, 64}).at(tile.right() - 88, tile.centerY());
    // The card's bottom serves as the pitch because it includes the gap above: 24 + 352 = 376 for
    // that body of 200. The caller moves each view by it.
    return {view, card.inset(padding).bottomStrip(bodyHeight), card.bottom()};
}

} // namespace pikora
