/*
 * Lays out the bar from left to right: the rank first, then either the points with the breakdown
 * button or, for a sweepstakes, the tokens. hasBreakdown() makes that choice for the shadow, the
 * ground colour and the right-hand part, so they change together. Text colours follow the ground
 * that the bar is painted with.
 */
#include "scripts/results/standingBar.h"

#include "base/text.h"
#include "model/format.h"
#include "scripts/results/resultPieces.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr Size buttonSize{204, 66};

/// A sweepstakes has no breakdown: its bar is plain white where the button would stand, and casts no shadow.
bool hasBreakdown(const StandingBar& bar) {
    return !bar.contest.sweepstakes;
}

ui::Ground groundOf(const StandingBar& bar) {
    return hasBreakdown(bar) ? ui::Ground::Dark : ui::Ground::Light;
}

Text caption(const Group& parent, std::string text, ui::Ground ground) {
    return parent.text(std::move(text),
                       {.font = ui::font::oswald, .size = 20, .color = ui::quietColorOn(ground), .align = Align::Left});
}

// The width limit keeps a long figure out of its neighbour's room; drawPoints() counts on it.
TextStyle figureStyle(float size, ui::Ground ground) {
    return {.font = ui::font::oswaldBold,
            .size = size,
            .color = ui::textColorOn(ground),
            .align = Align::Left,
            .maxWidth = 150};
}

void drawRank(const Group& parent, Rect frame, const StandingBar& bar) {
    parent.image("images/trophyNew.png").setSize({52, 52}).anchored(anchor::left).at(frame.at(0, 0.5F));
    const Point start{frame.left() + 64, frame.centerY()};
    const Group rank =
        rankFigure(parent, rankToText(rankOf(bar.entry), LetterCase::Upper), figureStyle(36, groundOf(bar)));
    // The figure is placed by its frame, since it has no origin of its own. With a live record it
    // moves up 13 to make room for the number of entries below; without one it stays centred.
    ui::place(rank, anchor::left, {start.x, start.y - (bar.live ? 13 : 0)});
    if (bar.live)
        caption(parent, "of " + upperCase(entry_value(bar.live->totalEntries)), groundOf(bar))
            .at(start.x, start.y + 23);
}

void drawPoints(const Group& parent, Rect frame, const StandingBar& bar) {
    const EntryPoints points = entryPoints(bar.entry, bar.contest, PointsRule::Results);
    // The 164 holds the widest figure, 150, and a gap of 14 before the button. With a right edge
    // at 600 the text starts at 600 - 204 - 164 = 232.
    const Point start{frame.right() - buttonSize.width - 164, frame.centerY()};
    // The ground can be fixed as dark, because this is drawn only for a bar with a breakdown.
    caption(parent, "POINT TOTAL:", ui::Ground::Dark).at(start.x, start.y - 21);
    parent.text(concat(points.earned, " of ", points.possible), figureStyle(34, ui::Ground::Dark))
        .at(start.x, start.y + 14);

    const Group button = parent.group().at(frame.right() - buttonSize.width / 2, frame.centerY());
    button.image("images/viewBreakdown.png").setSize(buttonSize);
    button.text("BREAKDOWN", {.font = ui::font::oswald, .size = 27});
    // The touch area takes the bar's full height, not just the 66 of the picture.
    button.setTouchSize({buttonSize.width, frame.height}).onPress(bar.onBreakdown);
}

void drawTokens(const Group& parent, Rect frame, const StandingBar& bar) {
    // A count of 3 reads "3x". Its colour from the figure style is replaced by deep blue in the
    // row below, which ends at the frame's right edge.
    const Text tokens =
        parent.text(concat(sweepstakesTokens(bar.entry, bar.contest), "x"), figureStyle(40, ui::Ground::Light));
    ui::row({caption(parent, "TOTAL TOKENS:", ui::Ground::Light), tokens.setColor(ui::color::deepBlue),
             parent.image("images/tokenSubmissionToken@3x.png").setSize({56, 56})},
            14, frame.at(1, 0.5F), Align::Right);
}

} // namespace

void standingBar(const Group& parent, Rect frame, const StandingBar& bar) {
    // The shadow is drawn before the bar and a quarter of its height further up. Of a bar 100
    // high, 25 units of shadow show above it and the rest is covered.
    if (hasBreakdown(bar))
        parent.image("images/breakdownShadow@3x.png").setFrame(frame.moved(0, -frame.height / 4), Fit::Stretch);
    // Blocking touches keeps a press on the bar from reaching the list beneath.
    parent.rect(frame, hasBreakdown(bar) ? ui::color::deepBlue : ui::color::white).blockTouches();
    const Rect inner = frame.inset(ui::margin - 4, 0);
    drawRank(parent, inner, bar);
    if (hasBreakdown(bar))
        drawPoints(parent, inner, bar);
    else
        drawTokens(parent, inner, bar);
}

} // namespace pikora
