/*
 * Draws the card of one game once, then keeps its changing parts in step with the clock and the
 * data. The constructor builds the sides, the status and the pick line and ends with showProgress,
 * which refresh runs again on each call. Scores change through Score::changeTo, which fades them,
 * while the status and the marks are set directly. The card keeps the question's index but neither
 * contest nor entry, so each refresh has to bring both.
 */
#include "scripts/results/matchupCard.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "model/calendar.h"
#include "model/format.h"
#include "scripts/results/watchLive.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr Duration scoreFadeTime = 750ms;
constexpr float statusY = 28;
constexpr float sideHeight = 54;
constexpr float logoSize = 46;

/// The empty circle keeps the mark's place until the game starts.
Mark markInCircle(const Group& parent, Point position) {
    parent.image("images/emptyCheck@3x.png").setSize({Mark::size - 2, Mark::size - 2}).at(position);
    return Mark(parent).at(position);
}

Text gainText(const Group& parent, bool right, std::int64_t points) {
    return parent.text(right ? concat("+", points) : "",
                       {.font = ui::font::oswaldMedium, .size = 20, .color = ui::color::green, .maxWidth = 44});
}

} // namespace

MatchupCard::MatchupCard(const QuestionCard& card) : index_(card.index) {
    scores_ = {createSide(card, 0), createSide(card, 1)};
    status_ = card.view.text("", {.font = ui::font::oswald, .size = 21, .align = Align::Right, .maxWidth = 300});
    status_.at(card.width - ui::margin, statusY);
    captionedRule(card.view, card.line(154, 30), "Your Picks", ui::font::proxima);
    createPickLine(card);
    // Has to come last: it sets the scores, the status and both marks, which the lines above
    // create.
    showProgress(card.contest, card.pick(), card.app.loop.epochMs());

    // The icon and the tap area exist only if there is something to watch; otherwise the card does
    // not react to taps.
    if (ui::Action watch = watchGame(card.app, card.contest, card.entry, index_)) {
        card.view.image("images/watchLiveIcon.png")
            .scaleToHeight(26)
            .anchored(anchor::left)
            .at(ui::margin, statusY - 2);
        card.view.tapArea({0, 0, card.width, height}).onTap(std::move(watch));
    }
}

MatchupCard::Score MatchupCard::createSide(const QuestionCard& card, int side) const {
    const Entity& team = elementOrEmpty(card.question().selections, side);
    // Side 0 takes 44 to 98 and side 1 takes 98 to 152, which ends just above the rule at 154.
    const Rect line = card.line(44 + sideHeight * static_cast<float>(side), sideHeight);
    const Text name = card.view.text(
        team.preferredNameOrName(),
        {.font = ui::font::proximaSemibold, .size = 30, .color = ui::color::ink, .maxWidth = line.width - 170});
    ui::row({ui::entityLogo(card.app, card.view, team, logoSize), name}, 16, line.at(0, 0.5F), Align::Left);

    // The score of a side is filed under its number as text, "0" or "1".
    const std::string value = card.pick().statValue(concat(side));
    const TextStyle style{
        .font = ui::font::oswaldMedium, .size = 38, .color = ui::color::ink, .align = Align::Right, .maxWidth = 96};
    return {.text = card.view.text(value, style).at(line.at(1, 0.5F)), .value = value};
}

void MatchupCard::createPickLine(const QuestionCard& card) {
    const EntryAnswerPart& pick = card.pick();
    const QuestionPart& question = card.question();
    const Verdict verdict = matchupVerdict(pick);
    // A value of 0 means a tie: the logo and the "WIN BY:" caption give way to empty objects, and
    // the margin reads "TIE".
    const bool tie = pick.value == 0;
    const Group& view = card.view;
    const Rect line = card.line(188, 52);
    const float y = line.centerY();

    sideMark_ = markInCircle(view, {line.left() + Mark::size / 2, y});
    const Entity& team = elementOrEmpty(question.selections, pick.userSelection ? pick.userSelection : pick.selection);
    ui::row({tie ? Image() : ui::entityLogo(card.app, view, team, logoSize),
             gainText(view, verdict.sideRight, verdict.sidePoints)},
            6, {sideMark_.right() + 14, y}, Align::Left);

    marginMark_ = markInCircle(view, {line.left() + 186, y});
    // The label counts ranges from 1 and keeps 0 for no choice: a missing selection gives -1 + 1 =
    // 0, and selection 2 gives 3.
    const std::string margin = tie ? "TIE" : rangeLabel(question, pick.userRangeSelection.value_or(-1) + 1, pick.value);
    ui::row({tie ? Text() : view.text("WIN BY:", pickCaptionStyle()), view.text(margin, pickMarginStyle()),
             gainText(view, verdict.marginRight, verdict.marginPoints)},
            10, {marginMark_.right() + 12, y}, Align::Left);

    // The side decides whether points are shown at all; with a wrong side the line shows a dash,
    // whatever the margin.
    view.text(verdict.sideRight ? concat("POINTS ", verdict.points()) : "POINTS -", pickPointsStyle())
        .at(line.right(), y);
}

void MatchupCard::refresh(const Contest& contest, const EntrySlip& entry, std::int64_t nowMs) {
    // Without followed scores the old ones stay, but the status and the marks are still brought up
    // to date.
    if (const auto scores = followedScores(contest, entry.answer(index_))) {
        scores_.front().changeTo(scores->front());
        scores_.back().changeTo(scores->back());
    }
    showProgress(contest, entry.answer(index_).firstPart(), nowMs);
}

void MatchupCard::showProgress(const Contest& contest, const EntryAnswerPart& pick, std::int64_t nowMs) const {
    const std::int64_t startTime = contest.question(index_).event.startTime;
    // A game counts as started from the very millisecond of its start time. Until then the scores
    // are hidden, the status shows day and clock, and the marks get no verdict.
    const bool started = startTime <= nowMs;
    for (const Score& score : scores_)
        score.text.setVisible(started);
    status_.setText(started ? determineGameStatus(pick, &contest) : weekdayAndClockText(localDateOfMs(startTime)));
    status_.setColor(started && isUnderWay(pick) ? ui::color::red : ui::color::slate);

    const Verdict verdict = matchupVerdict(pick);
    // An empty optional means undecided, which differs from false: before the start a pick must
    // not look wrong.
    sideMark_.judge(started ? std::optional(verdict.sideRight) : std::nullopt);
    marginMark_.judge(started ? std::optional(verdict.marginRight) : std::nullopt);
}

void MatchupCard::Score::changeTo(const std::string& next) {
    if (next == value)
        return;
    // Stored before the fade begins, so that a refresh during the fade compares with the coming
    // score and does not start over. From "21" to "24" takes 750 ms out and 750 ms in, longer than
    // the second between two refreshes.
    value = next;
    // Captures copies of the handle and the string, not this: cards lie in a vector, and a Score
    // may have moved by the time the fade is over.
    const auto fadeIn = [score = text, next] {
        score.setText(next).animate({.time = scoreFadeTime, .easing = Easing::InOutSine, .alpha = 1});
    };
    text.cancelTransitions();
    text.animate({.time = scoreFadeTime, .easing = Easing::InOutSine, .alpha = 0, .onComplete = fadeIn});
}

} // namespace pikora
