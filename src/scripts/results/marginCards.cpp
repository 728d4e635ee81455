/*
 * Draws two kinds of card for a team and margin pick: one with the user's avatar, a summary text
 * and a picture, the other with a single pick line. Each works from the heading downwards and
 * answers its height, which the caller needs to place the next card.
 */
#include "core/app.h"
#include "core/images.h"
#include "scripts/results/questionCard.h"
#include "scripts/results/resultPieces.h"
#include "ui/avatar.h"

namespace pikora {

float pickSummaryCard(const QuestionCard& card) {
    constexpr float pictureSize = 112;
    constexpr float avatarSize = 46;
    // Kept free in both the heading and the summary text, so that neither runs under the picture.
    constexpr float roomAtRight = pictureSize + 20;

    const Rect line = card.line(card.heading(roomAtRight).bottom() + 14, 60);
    ui::ownAvatar(card.app, card.view, {.diameter = avatarSize, .ring = ui::color::blue})
        .at(line.left() + avatarSize / 2, line.centerY());
    TextStyle style = pickMarginStyle();
    style.align = Align::Left;
    style.maxWidth = line.width - avatarSize - 16 - roomAtRight;
    card.view.text(pickSummaryText(card.pick(), card.question()), style)
        .at(line.left() + avatarSize + 16, line.centerY());

    const float height = line.bottom() + 22;
    const Image picture = card.view.image("images/placeholderImage2x.png").setSize({pictureSize, pictureSize});
    picture.setMask("images/contestEnterMask.png").at(line.right() - pictureSize / 2, height / 2);
    // The placeholder stays unless the pick has both a team and an option of the user's.
    if (const auto team = teamAndMarginPick(card.pick(), card.question()).team; team && card.pick().userOption())
        card.app.images.grabEntityImage(picture, *team, PictureSize::Full);
    return height;
}

float teamAndMarginCard(const QuestionCard& card) {
    const Rect line = card.line(card.heading().bottom() + 16, 56);
    marginPickLine(card.app, card.view, line, teamAndMarginPick(card.pick(), card.question()));
    return line.bottom() + 22;
}

} // namespace pikora
