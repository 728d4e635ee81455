/*
 * Draws the games as rows in a scroll view and hands their changing parts to the app's score
 * registry under the game's id. Each row is a group with a face of fixed height and, if the game
 * has odds, a band below it. One function works out the row positions, both for the first layout
 * and for the slide that hides or shows the odds. Rows are added from top to bottom, so each is
 * drawn over the band of the row before it and can cover it.
 */
#include "scripts/lobby/scoreList.h"

#include "base/text.h"
#include "core/app.h"
#include "core/scores.h"
#include "model/calendar.h"
#include "model/format.h"
#include "model/scoreCenter.h"
#include "scripts/lobby/teamLogo.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/emptyListNotice.h"
#include "ui/layout.h"
#include "ui/liveBadge.h"

namespace pikora {
namespace {

using namespace ui;

constexpr float rowHeight = 196;
constexpr float bandHeight = 84;
constexpr float statusY = 30;
constexpr float awayY = 82;
constexpr float homeY = 146;
constexpr float logoSize = 54;
/// Kept free at the right for a score or a start time.
constexpr float scoreWidth = 120;
constexpr Duration slideTime = 250ms;

/// Answers the score's text.
Text drawTeam(App& app, const Group& row, Rect line, const SportEvent& game, const SportTeam& team,
              std::optional<int> score) {
    const Image logo = teamLogo(app, row, game, team, ".png").setSize({logoSize, logoSize});
    logo.anchored(anchor::left).at(line.at(0, 0.5F));
    // With a logo the name starts 54 + 16 = 70 to the right of the line's left edge; without one
    // it starts at the edge itself. The maximum width shrinks to match, so a name never reaches
    // the score.
    const float nameLeft = logo ? logo.right() + 16 : line.left();
    row.text(team.name, {.font = font::proximaSemibold,
                         .size = 30,
                         .color = color::ink,
                         .align = Align::Left,
                         .maxWidth = line.right() - scoreWidth - nameLeft})
        .at(nameLeft, line.centerY());
    // An unknown score still yields a text, an empty one, so that there is something to register
    // for later updates. A score of 0 is shown as "0", since only its presence is tested.
    return row
        .text(score ? concat(*score) : "", {.font = font::oswaldMedium,
                                            .size = 42,
                                            .color = color::deepBlue,
                                            .align = Align::Right,
                                            .maxWidth = scoreWidth})
        .at(line.at(1, 0.5F));
}

// All three layers are drawn and registered even if the game is not active. They are then merely
// transparent, ready to be shown by an update. The glow is registered with a flag that tells
// whether it is already pulsing.
void drawLiveMark(App& app, const Group& row, const SportEvent& game) {
    const LiveBadge badge = liveBadge(row);
    place(badge.view.setScale(0.6F), anchor::left, {margin - 12, statusY});
    for (const Image& layer : {badge.icon, badge.glow, badge.label})
        layer.setAlpha(game.isActive() ? 1 : 0);
    if (game.isActive())
        badge.pulse();
    app.scores.registerScoreCenterElement(game.id, LiveMark{badge.icon});
    app.scores.registerScoreCenterElement(game.id, LiveMark{badge.glow, game.isActive()});
    app.scores.registerScoreCenterElement(game.id, LiveMark{badge.label});
}

void drawGame(App& app, const Group& row, Rect inner, const SportEvent& game) {
    // A strip without height: moved down by `awayY` or `homeY`, it gives both the left and right
    // ends of a team's line at exactly that height.
    const Rect line = inner.topStrip(0);
    const Text away = drawTeam(app, row, line.moved(0, awayY), game, game.awayTeam, game.awayScore);
    const Text home = drawTeam(app, row, line.moved(0, homeY), game, game.homeTeam, game.homeScore);
    const Text status = row.text("", {.font = font::oswald, .size = 25, .color = color::slate, .align = Align::Right});
    // A game still to come shows its start time midway between the teams, at (82 + 146) / 2 = 114,
    // and gets no live mark.
    if (game.startTime > app.loop.epochSeconds()) {
        status.setText(clockText(localDateOfSeconds(game.startTime), Midnight::Zero))
            .at(inner.right(), (awayY + homeY) / 2);
        // Made transparent instead of removed, because both texts are registered below in either
        // case.
        away.setAlpha(0);
        home.setAlpha(0);
    } else {
        status.setText(determineGameStatus(game)).at(inner.right(), statusY);
        drawLiveMark(app, row, game);
    }
    app.scores.registerScoreCenterElement(game.id, AwayScore{away});
    app.scores.registerScoreCenterElement(game.id, HomeScore{home});
    // `statusY` goes along because the status of an upcoming game was placed elsewhere, at the
    // height of its start time.
    app.scores.registerScoreCenterElement(game.id, GameStatusText{status, statusY});
}

void drawOdds(const Group& band, Rect inner, const SportEvent& game, const ScoreListOptions& options) {
    const TextStyle quiet{.font = font::oswald, .size = 22, .color = color::slate};
    const TextStyle strong{.font = font::oswaldMedium, .size = 28, .color = color::deepBlue, .maxWidth = 160};
    const Text caption = band.text("GAME ODDS", {.size = 18, .color = color::slate, .letterSpacing = 2})
                             .at(inner.centerX(), inner.top() + 4);
    // The lines start 16 from the caption's edges, so the caption must be placed before they are
    // drawn.
    divider(band, inner.left(), caption.left() - 16, caption.y());
    divider(band, caption.right() + 16, inner.right(), caption.y());

    const float lineY = inner.top() + 46;
    row({band.text("SPREAD", quiet), band.text(spreadText(game), strong)}, 12, {inner.left(), lineY}, Align::Left);
    row({band.text("O/U", quiet), band.text(totalText(game), strong)}, 12, {inner.centerX() + 30, lineY}, Align::Left);
    if (game.league != "NFL") {
        // The handler keeps its own copies of the game and the callback, since it can run long
        // after the constructor's arguments are gone. `onInsights` must be set if such a game is
        // listed, as it is called without a test.
        iconButton(band, "images/iconArrow@2x.png", 28, color::blue, [game, onInsights = options.onInsights] {
            onInsights(game);
        }).at(inner.right() - 10, lineY);
    }
}

} // namespace

ScoreList::ScoreList(App& app, const Group& parent, Rect frame, std::span<const SportEvent> games,
                     const ScoreListOptions& options)
    : list_(ScrollView::create(parent, frame)) {
    // Makes this handle stand for the scroll view, so that callers can place or animate the list
    // itself.
    ObjectBase::operator=(list_);
    if (games.empty()) {
        ui::emptyListNotice(list_.content(), frame.size(), "images/scoreCenter_empty@3x.png", "No Games Scheduled");
        return;
    }

    const Rect face{0, 0, frame.width, rowHeight};
    // The band begins 1 above the lower edge of the face, which leaves no seam between them. It
    // runs from 195 to 280, the same end as 196 + 84.
    const Rect band{0, rowHeight - 1, frame.width, bandHeight + 1};
    for (const SportEvent& game : games) {
        const Color shade = rows_.size() % 2 == 0 ? color::stripe : color::paper;
        // This reference holds only until the next row is added, as the vector may then move its
        // elements.
        Row& row = rows_.emplace_back(Row{.view = list_.content().group()});
        row.view.rect(face, shade);
        drawGame(app, row.view, face.inset(margin, 0), game);
        if (hasOddsBand(game)) {
            // Hidden odds are drawn too, so that `setOddsHidden` has only to fade them in.
            row.oddsBand = row.view.group().setAlpha(options.hideOdds ? 0 : 1);
            row.oddsBand.rect(band, shade);
            drawOdds(row.oddsBand, band.inset(margin, 0), game, options);
        }
    }
    const std::vector<float> tops = rowTops(options.hideOdds);
    for (std::size_t index = 0; index < rows_.size(); ++index)
        rows_[index].view.setY(tops[index]);
    list_.setLength(tops.back());
}

// An empty list returns early; otherwise its length would be set to 0 beneath the notice.
void ScoreList::setOddsHidden(bool hidden) const {
    if (rows_.empty())
        return;
    const std::vector<float> tops = rowTops(hidden);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        rows_[index].view.animate({.time = slideTime, .easing = Easing::InOutSine, .y = tops[index]});
        rows_[index].oddsBand.animate({.time = slideTime, .alpha = hidden ? 0.F : 1.F});
    }
    list_.setLength(tops.back());
}

// Returns one value more than there are rows. For a game with odds followed by one without, the
// result is 0, 280, 476 with the odds shown and 0, 196, 392 with them hidden.
std::vector<float> ScoreList::rowTops(bool oddsHidden) const {
    std::vector<float> tops{0};
    for (const Row& row : rows_)
        tops.push_back(tops.back() + rowHeight + (row.oddsBand && !oddsHidden ? bandHeight : 0));
    return tops;
}

} // namespace pikora
