/*
 * Fills a panel with the user's entries, live contests first and the others under a History
 * heading. drawMyGamesPanel has listedGames join app.data.myHistoricalGames to the listed
 * contests, splits the result by contest state and lets drawRow build a group for each game, which
 * the column then places. A press on a row runs onLeave, stores the contest in
 * app.data.currentContest and opens the results overlay, in that order. The rows show the data as
 * it was at the call; nothing here redraws them later.
 */
#include "scripts/lobby/myGamesPanel.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/contests.h"
#include "core/navigation.h"
#include "engine/scrollView.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

#include <ranges>

namespace pikora {
namespace {

constexpr float rowHeight = 112;
constexpr float rowGap = 12;
constexpr std::size_t mostIcons = 7;

// The entry pointer leads into app.data.myHistoricalGames, so a Game is good only while that list
// stays unchanged. The press handler below captures the contest and not the entry.
struct Game {
    ContestPtr contest;
    const UserEntry* entry;
};

/// The history ends at the first entry whose contest is no longer listed.
std::vector<Game> listedGames(const App& app) {
    std::vector<Game> games;
    for (const UserEntry& entry : app.data.myHistoricalGames) {
        ContestPtr contest = findContest(app.contests.listed(), entry.contestUrl);
        // With entries A, B and C, of which B's contest is not listed, the result is A alone, even
        // if C's contest is listed.
        if (!contest)
            break;
        games.push_back({std::move(contest), &entry});
    }
    return games;
}

// Any sport other than the three compared here ends up with the football icon.
const char* sportIcon(std::string_view sport) {
    if (sport == "BASEBALL")
        return "images/iconBaseball@3x.png";
    if (sport == "HOCKEY")
        return "images/iconHockey@3x.png";
    return sport == "BASKETBALL" ? "images/iconBasketball@3x.png" : "images/iconFootball@3x.png";
}

void drawAnswers(const Group& row, const Contest& contest, const EntrySlip& slip, float right) {
    std::vector<Object> icons;
    for (const EntryAnswer& answer : slip.answers | std::views::take(mostIcons)) {
        // One part known to be incorrect dims the whole answer to half alpha. A part without a
        // verdict counts as correct through value_or(true), so answers still open stay bright, as
        // does an answer without parts.
        const bool wrong =
            std::ranges::any_of(answer.parts, [](const auto& part) { return !part.correct.value_or(true); });
        icons.emplace_back(
            row.image(sportIcon(contest.sport)).setSize({30, 30}).setTint(ui::color::blue).setAlpha(wrong ? 0.5F : 1));
    }
    ui::row(icons, 6, {right, 22}, Align::Right);
}

Group drawRow(const Group& list, const Game& game, float width) {
    const Contest& contest = *game.contest;
    const CalendarDate start = localDateOfMs(contest.startTime);
    // Positions in a row are measured from its centre: texts start at -side and icons end at side,
    // 24 inside either edge. A width of 700 gives 326.
    const float side = width / 2 - 24;
    const Group row = list.group();
    row.image("images/buttonGames@2x.png").setSize({width, rowHeight}, Fit::Stretch);
    row.text(contest.displayName,
             {.font = ui::font::oswald, .size = 30, .color = ui::color::ink, .align = Align::Left, .maxWidth = 400})
        .at(-side, -20);
    row.text(concat(weekdayAbbreviation(start), ' ', monthName(start), ' ', zeroPadded(start.day, 2)),
             {.size = 22, .color = ui::color::slate, .align = Align::Left})
        .at(-side, 22);
    if (const EntrySlip* slip = game.entry->firstSlip())
        drawAnswers(row, contest, *slip, side);
    if (contest.state == ContestState::Active)
        row.image("images/iconLive@2x.png").setScale(0.5).anchored(anchor::right).at(side, -22);
    return row;
}

Group drawHeading(const Group& list, float width) {
    const Group heading = list.group();
    const Text title = heading.text("History", {.size = 26, .color = ui::color::slate, .align = Align::Left});
    ui::divider(heading, title.right() + 16, width, 0);
    return heading;
}

} // namespace

void drawMyGamesPanel(App& app, const Group& parent, Rect frame, const MyGamesActions& actions) {
    parent.rect(frame, ui::color::white).blockTouches();
    // The panel is the lower half of the screen; its cross reaches over the share of the whole screen.
    const Rect body = ui::titleBar(parent, frame,
                                   {.title = "My Games",
                                    .onClose = actions.onClose,
                                    .exitTouch = ui::cornerExit.of({frame.width, 2 * frame.height})})
                          .body;
    parent.text("Review the results of your games", {.size = 24, .color = ui::color::slate}).at(body.at(0.5, 0));

    const Group list = ScrollView::create(parent, body.below(body.top() + 28), {.endMargin = ui::margin}).content();
    ui::Column column({frame.width / 2, 0});
    // The test is on the raw history, before it is matched with the listed contests.
    if (app.data.myHistoricalGames.empty()) {
        column.add(list.text("No recent contests.", {.size = 32, .color = ui::color::slate}), rowHeight);
        return;
    }

    const float width = frame.width - 2 * ui::margin;
    const auto addRow = [&](const Game& game) {
        // The handler outlives this call, so it takes its own copies of the contest and of
        // onLeave; actions and games are gone by the time of a press. The contest is stored before
        // the overlay is requested.
        column.add(drawRow(list, game, width), rowGap).onPress([&app, contest = game.contest, leave = actions.onLeave] {
            leave();
            app.data.currentContest = contest;
            app.navigation.showOverlay(screens::results);
        });
    };
    std::vector<Game> games = listedGames(app);
    // The partition is stable, so both halves keep the order of the history. It answers the second
    // half: live, over, live becomes live, live, over, and history.begin() is then the third game,
    // where the first loop stops and the heading goes in.
    const auto history = std::ranges::stable_partition(
        games, [](const Game& game) { return game.contest->state == ContestState::Active; });
    std::for_each(games.begin(), history.begin(), addRow);
    column.add(drawHeading(list, width), rowGap);
    std::ranges::for_each(history, addRow);
}

} // namespace pikora
