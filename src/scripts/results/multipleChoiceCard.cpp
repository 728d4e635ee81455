/*
 * Draws a question with several options as a heading and one row per option, each with the crowd's
 * share as text and bar. multipleChoiceCard asks once whether the pick is settled and passes the
 * answer to the rows, which take their colours from it. The rows go down the card one by one, and
 * the running y ends up as the card's height.
 */
#include "base/lists.h"
#include "base/text.h"
#include "scripts/results/questionCard.h"
#include "scripts/results/resultPieces.h"
#include "ui/avatar.h"

namespace pikora {
namespace {

constexpr float rowHeight = 66;
constexpr float avatarSize = 46;
constexpr Color ruledOut = Color::hex(0xA7AFB8);

// A correct option is green if picked and black if not. A picked one that is not correct is blue
// while the question is open and turns red once it is settled. The remaining rows stay pale.
Color barColor(const ChoiceRow& row, bool settled) {
    if (row.correct)
        return row.picked ? ui::color::green : Color::black();
    if (row.picked)
        return settled ? ui::color::red : ui::color::blue;
    return ui::color::mist;
}

void drawRow(const QuestionCard& card, Rect frame, const ChoiceRow& row, bool settled) {
    const Color color = barColor(row, settled);
    if (row.picked)
        ui::ownAvatar(card.app, card.view, {.diameter = avatarSize, .ring = color})
            .at(frame.left() + avatarSize / 2, frame.top() + 30);

    // The avatar's room is left free in rows without one too, so that texts and bars line up.
    const float left = frame.left() + avatarSize + 16;
    TextStyle style{.font = row.correct ? ui::font::proximaBold : ui::font::proxima,
                    .size = 25,
                    .color = settled && !row.correct ? ruledOut : ui::color::ink,
                    .align = Align::Left,
                    .maxWidth = frame.right() - left - 80};
    card.view.text(row.text, style).at(left, frame.top() + 18);
    style.align = Align::Right;
    card.view.text(crowdShareText(row.percent), style).at(frame.right(), frame.top() + 18);
    shareBar(card.view, {left, frame.top() + 39, frame.right() - left, 12},
             {.share = row.percent / 100.0, .color = color});
}

} // namespace

float multipleChoiceCard(const QuestionCard& card) {
    const EntryAnswerPart& pick = card.pick();
    const bool settled = isSettled(pick);
    const Text heading = card.heading(Mark::size + 16);
    if (settled)
        Mark(card.view).judge(pick.correct != false).at(card.width - ui::margin - Mark::size / 2, heading.top() + 18);

    float y = heading.bottom() + 16;
    for (const ChoiceRow& row : choiceRows(card.contest, card.entry, card.index)) {
        drawRow(card, card.line(y, rowHeight), row, settled);
        y += rowHeight;
    }
    if (!settled)
        return y + 16;
    // A matching option without points shows 0; the dash is for a pick that does not match.
    const std::string points = optionMatches(pick) ? concat(pick.correctOptionPoints.value_or(0)) : "-";
    card.view.text("POINTS: " + points, pickPointsStyle()).at(card.width - ui::margin, y + 20);
    // The extra height holds the points line. With a heading that ends at 60 and four rows, y is
    // 76 + 264 = 340: the card is 396 high when settled and 356 when not.
    return y + 56;
}

} // namespace pikora
