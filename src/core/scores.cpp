/*
 * Polls the score feed and carries each reply to the display objects that screens have registered.
 * A reply first drops the registrations whose object is gone, then replaces the stored feed, and
 * last picks a `refresh` overload by the type of each element.
 */
#include "core/scores.h"

#include "base/lists.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"
#include "model/format.h"

namespace pikora {
namespace {

constexpr Duration pollPeriod = 25s;
constexpr Duration changeTime = 250ms;
constexpr Duration oldScoreFade = 500ms;
constexpr Duration pauseBetweenScores = 250ms;

void showScore(const Text& text, std::optional<int> score, const SportEvent& game) {
    // A score that was hidden before the start comes into view with it, even if it is still 0.
    const bool overdue = game.isActive() && text.alpha() == 0;
    // A missing score leaves the text alone, which also makes the dereference below valid.
    if (!score || (parseNumber(text.text()) == score && !overdue))
        return;
    text.animate({.time = oldScoreFade, .alpha = 0});
    // The new score is set at 500 + 250 = 750 ms and is opaque at 1 s, well within the 25 s
    // between polls.
    text.after(oldScoreFade + pauseBetweenScores,
               [text, score] { text.setText(concat(*score)).animate({.time = changeTime, .alpha = 1}); });
}

void refresh(const AwayScore& score, const SportEvent& game) {
    showScore(score.element, game.awayScore, game);
}

void refresh(const HomeScore& score, const SportEvent& game) {
    showScore(score.element, game.homeScore, game);
}

void refresh(LiveMark& mark, const SportEvent& game) {
    // A running pulse is left alone, because its changing alpha would otherwise set off a fade
    // below.
    if (mark.pulsing && game.isActive())
        return;
    // The flag is cleared in the registry itself, so the pulse is cancelled once, and before the
    // fade starts.
    if (std::exchange(mark.pulsing, false))
        mark.element.cancelTransitions();
    const float alpha = game.isActive() ? 1 : 0;
    if (mark.element.alpha() != alpha)
        mark.element.animate({.time = changeTime, .easing = Easing::InOutSine, .alpha = alpha});
}

void refresh(const GameStatusText& status, const SportEvent& game) {
    if (game.status == "PRE_GAME" || game.status == "FINAL")
        return;
    status.element.setText(determineGameStatus(game));
    if (status.element.y() != status.activeLocation)
        status.element.animate({.time = changeTime, .easing = Easing::InOutSine, .y = status.activeLocation});
}

} // namespace

void Scores::retrieveScoreCenterInitial() {
    app_.api.send({.url = app_.settings.scoreFeedServer}, {app_, [this](const Reply& reply) { onReply(reply); }});
    // Rearmed here and not in `onReply`, so a failed request does not end the polling. Call this
    // once: each further call starts another chain of polls.
    app_.loop.after(pollPeriod, {app_, [this] { retrieveScoreCenterInitial(); }});
}

void Scores::registerScoreCenterElement(std::string eventID, ScoreElement element) {
    registry_.push_back({std::move(eventID), std::move(element)});
}

void Scores::onReply(const Reply& reply) {
    // Also after a failure: the ticker goes on registering while the feed is away.
    std::erase_if(registry_, [](const Registration& entry) {
        return std::visit([](const auto& shown) { return !shown.element; }, entry.element);
    });

    auto feed = decodeScoreCenterData(reply.json());
    if (!feed)
        return;
    // Stored before the loop, which reads the games from the stored feed. A game that the feed
    // lacks leaves its objects as they are.
    app_.data.scoreCenterData = std::move(feed);
    for (Registration& entry : registry_) {
        const auto isItsGame = [&](const SportEvent& game) { return game.id == entry.eventID; };
        if (const SportEvent* game = findIf(app_.data.scoreCenterData->sportEvents, isItsGame))
            std::visit([&](auto& shown) { refresh(shown, *game); }, entry.element);
    }
}

} // namespace pikora
