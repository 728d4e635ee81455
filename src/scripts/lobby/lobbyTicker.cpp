/*
 * Shows one game after another in a clipped strip, driven by timers on view_. populateScoreCenter
 * waits for the feed, updateScoreCenter puts it in order, and showNextGame then keeps itself
 * going: it runs again after a card's time, or after a second if nothing is due. place_ holds
 * where the next search starts and card_ the latest card. Logging out ends the chain, and an empty
 * feed never starts it. A populateScoreCenter call that finds games starts a chain of its own, so
 * one call is enough.
 */
#include "scripts/lobby/lobbyTicker.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/navigation.h"
#include "core/scores.h"
#include "scripts/lobby/teamLogo.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr Duration retryDelay = 1000ms;
// A card spends the first 3 of its 5 seconds fading in, while the one before it fades out over the
// first 2.
constexpr Duration cardTime = 5000ms;
constexpr Duration fadeInTime = 3000ms;
constexpr Duration fadeOutTime = 2000ms;
constexpr Duration rollTime = 250ms;

// From the top of the ticker, and from the left of a team.
constexpr float statusY = 24;
constexpr float teamsY = 61;
constexpr float logoSize = 44;
constexpr float abbreviationX = 52;
constexpr float scoreX = 156;
constexpr float teamWidth = 180;

void fadeIn(const Object& object) {
    object.setAlpha(0).animate({.time = fadeInTime, .easing = Easing::OutCubic, .alpha = 1});
}

/// Cards roll in and out as they fade, so that the scores of one never lie across those of the next.
void rollUp(const Group& card, float height) {
    card.animate({.time = rollTime, .easing = Easing::OutCubic, .y = card.y() - height});
}

void retire(const Group& card, float height) {
    rollUp(card, height);
    // The handler keeps its own handle, since card_ may already name the next card when the fade
    // ends. Removing the card keeps old ones from piling up in view_.
    card.animate({.time = fadeOutTime, .alpha = 0, .onComplete = [card] { card.remove(); }});
}

} // namespace

LobbyTicker::LobbyTicker(App& app, const Group& parent, Rect frame)
    : app_(app), frame_(frame), view_(parent.group().setClip(frame)) {}

void LobbyTicker::populateScoreCenter() {
    if (auto& feed = app_.data.scoreCenterData)
        updateScoreCenter(feed->sportEvents);
    else
        view_.after(retryDelay, [this] { populateScoreCenter(); });
}

void LobbyTicker::updateScoreCenter(std::vector<SportEvent>& games) {
    if (games.empty()) {
        view_.text("No Scores to Show", {.font = ui::font::oswald, .size = 30, .align = Align::Left})
            .at(frame_.left(), frame_.top() + teamsY - 12);
        return;
    }
    leagues_ = sortLeagues(games);
    if (app_.data.lobbyInfo)
        sortTickerGames(games, app_.loop.epochSeconds());
    showNextGame();
}

void LobbyTicker::showNextGame() {
    if (app_.data.loggedOut)
        return;
    const auto& feed = app_.data.scoreCenterData;
    const bool onView = app_.navigation.currentScene() == screens::main;
    const auto due = feed && onView ? nextTickerGame(feed->sportEvents, leagues_, place_) : std::nullopt;
    // Nothing is due without a feed, while another scene shows, or when nextTickerGame finds no
    // game. The next search then starts at game 0 again.
    if (!feed || !due) {
        place_.game = 0;
        view_.after(retryDelay, [this] { showNextGame(); });
        return;
    }
    place_ = {due->league, due->game + 1};
    const bool followsAnother = static_cast<bool>(card_);
    card_ = drawCard(feed->sportEvents[due->game]);
    // The first card appears in place. A later one is set one frame height lower and rolls up by
    // that same distance, while its predecessor leaves at the top.
    if (followsAnother)
        rollUp(card_.moveBy(0, frame_.height), frame_.height);
    view_.after(cardTime, [this] {
        // This must come first, as showNextGame overwrites card_.
        retire(card_, frame_.height);
        showNextGame();
    });
}

Group LobbyTicker::drawCard(const SportEvent& game) const {
    const std::int64_t now = app_.loop.epochSeconds();
    const bool begun = game.startTime <= now;
    const float homeLeft = frame_.width - teamWidth;
    const Group card = view_.group().at(frame_.at(0, 0));

    const Group details = card.group();
    fadeIn(details);
    drawTeam(details, game, game.awayTeam, 0);
    drawTeam(details, game, game.homeTeam, homeLeft);
    details.text("VS", {.font = ui::font::oswald, .size = 19, .color = ui::color::mist}).at(frame_.width / 2, teamsY);
    const Text status =
        details.text(tickerStatus(game, now),
                     {.font = ui::font::oswald, .size = 20, .color = ui::color::mist, .align = Align::Right});
    app_.scores.registerScoreCenterElement(game.id, GameStatusText{status.at(frame_.width, statusY), statusY});

    for (const auto& [score, left] : {std::pair(game.awayScore, 0.F), std::pair(game.homeScore, homeLeft)}) {
        // The test is for a score's presence, so a 0 is drawn. Before the start no score shows,
        // even if the feed has one.
        if (begun && score) {
            card.text(concat(*score),
                      {.font = ui::font::oswaldMedium, .size = 32, .color = ui::color::yellow, .maxWidth = 52})
                .at(left + scoreX, teamsY);
        }
    }

    // Built for games that are not live too, but left transparent, and registered in either case.
    const Group live = card.group().at(29, statusY - 2).setScale(0.5).setAlpha(0);
    live.image("images/mainLiveIcon.png");
    live.image("images/mainLiveIconText.png");
    if (begun && game.isActive())
        fadeIn(live);
    app_.scores.registerScoreCenterElement(game.id, LiveMark{live});
    return card;
}

void LobbyTicker::drawTeam(const Group& card, const SportEvent& game, const SportTeam& team, float left) const {
    // From the team's left, the logo fills 0 to 44; the abbreviation starts at 52 and may reach
    // 126, short of the score at 156.
    teamLogo(app_, card, game, team, "_SC.png").setSize({logoSize, logoSize}).at(left + logoSize / 2, teamsY);
    card.text(upperCase(team.abbr), {.font = ui::font::oswald, .size = 30, .align = Align::Left, .maxWidth = 74})
        .at(left + abbreviationX, teamsY);
}

} // namespace pikora
