/*
 * Builds two tiles from a finished sweepstakes, a large one that can offer a reveal button and a
 * small one for past contests. Both take their frames from fixed rectangles around the origin and
 * share the helpers for art, captions and figures. Pieces are laid over one another in the order
 * in which they are made, so a moved line can hide a banner or uncover a corner. Both tiles
 * dereference the contest, which must be set.
 */
#include "scripts/rewards/sweepstakesTiles.h"

#include "base/text.h"
#include "core/tilePictures.h"
#include "model/format.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

/// A league that the app has no picture for gets the fallback.
void drawArt(const Group& tile, Rect frame, const File& picture, const File& fallback) {
    // The image is made from the fallback first and only then given the picture, so it has
    // something to show where the picture is lacking.
    tile.image(fallback).setFrame(frame, Fit::Cover).setRadius(cardRadius).setFile(picture);
}

Text caption(const Group& tile, std::string words) {
    return tile.text(std::move(words), {.font = font::oswald, .size = 22, .color = color::slate, .letterSpacing = 1});
}

Text figure(const Group& tile, std::string digits, float size) {
    // The width limit grows with the type size: 240 units at size 48, which fits the 292 of half
    // an unclaimed tile.
    return tile.text(std::move(digits),
                     {.font = font::industry, .size = size, .color = color::deepBlue, .maxWidth = size * 5});
}

void drawTotalPrizes(const Group& tile, Rect area, const FinishedSweepstakes& sweepstakes, float size) {
    caption(tile, "TOTAL PRIZES").at(area.at(0.5F, 0.28F));
    figure(tile, "$" + comma_value(sweepstakes.totalPrizes), size).at(area.at(0.5F, 0.66F));
}

void drawTokens(const Group& tile, Point position, Align align, int tokens, float size) {
    // Three tokens read as "3x" followed by the token's picture, which is as high as the type
    // size.
    row({figure(tile, concat(tokens, 'x'), size),
         tile.image("images/tokenSubmissionToken@3x.png").setSize({size, size})},
        10, position, align);
}

} // namespace

Group unclaimedTile(const Group& parent, const TilePictures& pictures, const FinishedSweepstakes& sweepstakes,
                    Action onReveal) {
    const Group tile = parent.group();
    const bool hasTokens = sweepstakes.tokens > 0;
    // With y pointing down, the art spans -258 to 98 and the figures 48 to 188, so the white panel
    // covers the art's lowest 50 units. Tokens stretch the panel by 104, to 292, to make room for
    // the button.
    const Rect art = Rect::around({0, -80}, {584, 356});
    const Rect figures{art.left(), art.bottom() - 50, art.width, 140};
    const Rect panel = Rect::between(art.left(), figures.top(), art.right(), figures.bottom() + (hasTokens ? 104 : 0));

    if (hasTokens) {
        // A copy of the art's shape, 64 units higher and drawn before the art, leaves only a strip
        // from -322 to -258 in sight. The banner's text sits in its middle, at -290.
        tile.roundedRect(art.moved(0, -64), cardRadius, color::deepBlue);
        tile.text("YOU'VE WON TOKENS TO ENTER THIS SWEEPSTAKES",
                  {.font = font::oswald, .size = 26, .color = color::yellow, .maxWidth = art.width - 32})
            .setY(art.top() - 32);
    }
    tile.image("images/mainTileBackground@3x.png").at(art.center());
    const File picture = pictures.contestTileImage(*sweepstakes.contest);
    drawArt(tile, art, picture, plainTileImage);
    // A pack's picture carries the contest's name itself.
    if (picture.folder == Folder::Resource) {
        tile.text(upperCase(sweepstakes.contest->displayName),
                  {.font = font::industry, .size = 52, .width = art.width - 32, .maxLines = 2})
            .at(art.at(0.5F, 0.44F));
    }

    tile.roundedRect(panel, cardRadius, color::white).setShadow(cardShadow);
    // Squares off the panel's upper corners, so that only the lower ones stay round.
    tile.rect(panel.topStrip(cardRadius), color::white);
    drawTotalPrizes(tile, figures.column(0, 2), sweepstakes, 48);
    tile.rect(Rect::around(figures.center(), {2, 88}), color::hairline);
    // At 0.75 of the full width lies the centre of the right half. The heights 0.28 and 0.66
    // repeat those of drawTotalPrizes, so both halves line up.
    caption(tile, "TOKENS").at(figures.at(0.75F, 0.28F));
    drawTokens(tile, figures.at(0.75F, 0.66F), Align::Center, sweepstakes.tokens, 48);

    if (hasTokens) {
        // The callback is handed on only here; without tokens it is dropped unused.
        const Group button = tile.group().setY(figures.bottom() + 42).onPress(std::move(onReveal));
        button.image("images/mainTileButton@3x.png").setSize({528, 72}, Fit::Pill);
        button.text("CLICK TO SEE IF YOU'VE WON", {.font = font::oswald, .size = 31});
    }
    return tile;
}

Group previousTile(const Group& parent, const TilePictures& pictures, const FinishedSweepstakes& sweepstakes) {
    const Group tile = parent.group();
    const Rect frame = Rect::around({}, previousTileSize);
    tile.roundedRect(frame, cardRadius, color::white).setShadow(cardShadow);
    const Rect top = frame.topStrip(68);
    const Rect bottom = frame.bottomStrip(100);
    // The clip keeps the art between the two white bands, from -162 to 130 in a frame that runs
    // from -230 to 230. It sits on a group of its own, so that the captions and figures in the
    // bands are not cut.
    drawArt(tile.group().setClip(frame.below(top.bottom()).above(bottom.top())), frame.moved(0, 8),
            pictures.historyTileImage(*sweepstakes.contest), plainHistoryImage);
    caption(tile, "TOKENS").anchored(anchor::left).at(top.left() + 20, top.centerY());
    drawTokens(tile, {top.right() - 20, top.centerY()}, Align::Right, sweepstakes.tokens, 32);
    drawTotalPrizes(tile, bottom, sweepstakes, 36);
    return tile;
}

} // namespace pikora
