#include "scripts/results/standingBar.h"

#include "base/text.h"
#include "model/format.h"
#include "scripts/results/resultPieces.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr Size buttonSize{204, 66};

Text caption(const Group& parent, std::string text) {
    return parent.text(std::move(text),
                       {.font = ui::font::oswald, .size = 20, .color = ui::color::mist, .align = Align::Left});
}

TextStyle figureStyle(float size) {
    return {.font = ui::font::oswaldBold, .size = size, .align = Align::Left, .maxWidth = 150};
}

void drawRank(const Group& parent, Rect frame, const StandingBar& bar) {
    parent.image("images/trophyNew.png").setSize({52, 52}).anchored(anchor::left).at(frame.at(0, 0.5F));
    const Point start{frame.left() + 64, frame.centerY()};
    const Group rank = rankFigure(parent, rankToText(rankOf(bar.entry), LetterCase::Upper), figureStyle(36));
    ui::place(rank, anchor::left, {start.x, start.y - (bar.live ? 13 : 0)});
    if (bar.live)
        caption(parent, "of " + upperCase(entry_value(bar.live->totalEntries))).at(start.x, start.y + 23);
}

void drawPoints(const Group& parent, Rect frame, const StandingBar& bar) {
    const EntryPoints points = entryPoints(bar.entry, bar.contest, PointsRule::Results);
    const Point start{frame.right() - buttonSize.width - 164, frame.centerY()};
    caption(parent, "POINT TOTAL:").at(start.x, start.y - 21);
    parent.text(concat(points.earned, " of ", points.possible), figureStyle(34)).at(start.x, start.y + 14);

    const Group button = parent.group().at(frame.right() - buttonSize.width / 2, frame.centerY());
    button.image("images/viewBreakdown.png").setSize(buttonSize);
    button.text("BREAKDOWN", {.font = ui::font::oswald, .size = 27});
    button.setTouchSize({buttonSize.width, frame.height}).onPress(bar.onBreakdown);
}

void drawTokens(const Group& parent, Rect frame, const StandingBar& bar) {
    const Text tokens = parent.text(concat(sweepstakesTokens(bar.entry, bar.contest), "x"), figureStyle(40));
    ui::row({caption(parent, "TOTAL TOKENS:"), tokens.setColor(ui::color::gold),
             parent.image("images/tokenSubmissionToken@3x.png").setSize({56, 56})},
            14, frame.at(1, 0.5F), Align::Right);
}

} // namespace

void standingBar(const Group& parent, Rect frame, const StandingBar& bar) {
    parent.image("images/breakdownShadow@3x.png").setFrame(frame.moved(0, -frame.height / 4), Fit::Stretch);
    parent.rect(frame, ui::color::deepBlue).blockTouches();
    const Rect inner = frame.inset(ui::margin - 4, 0);
    drawRank(parent, inner, bar);
    if (bar.contest.sweepstakes)
        drawTokens(parent, inner, bar);
    else
        drawPoints(parent, inner, bar);
}

} // namespace pikora
