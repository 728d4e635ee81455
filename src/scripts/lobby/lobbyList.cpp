/*
 * Rebuilds the lobby's tiles from the contest list whenever asked. createGameArea clears the list,
 * and addTiles makes a tile, with its options, for the contests that isInLobby lets through.
 * showEntered_ is a copy of the switch that only the constructor and followSwitch renew, so a
 * rebuild while the switch is still moving keeps the old filter. The highest jackpot so far lives
 * in ApplicationData and so lasts from one rebuild to the next.
 */
#include "scripts/lobby/lobbyList.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/navigation.h"
#include "core/params/freeSpin.h"
#include "model/tileLists.h"
#include "ui/style.h"

namespace pikora {

// ground_ is declared before tiles_ and so created first, which puts it beneath them.
LobbyList::LobbyList(App& app, const Group& parent, Rect frame, ui::TileAction onLaunch)
    : app_(app), ground_(parent.rect(frame, ui::color::navy)), tiles_(app, parent, frame),
      onLaunch_(std::move(onLaunch)), showEntered_(app.data.showAllGames) {}

void LobbyList::createGameArea() {
    if (app_.navigation.currentScene() != screens::main)
        return;
    tiles_.clear();
    // While contestJSON is unset, the list stays blank without a message. Once it is set, an empty
    // list and one with no contest let through get different words.
    if (const auto& contests = app_.data.contestJSON) {
        addTiles(*contests);
        if (tiles_.count() == 0)
            showMessage(contests->empty() ? "No current contests." : "All Contests Entered");
    }
    ground_.setVisible(tiles_.count() > 0);
    // Fewer tiles can leave the offset past the end: at 3000 with a new maximum of 1800, the view
    // goes to 1800. A view under the user's finger is left alone.
    if (const ScrollView view = tiles_.view(); view.offset() > view.maxOffset() && !view.isTouched())
        view.scrollTo(view.maxOffset());
}

void LobbyList::followSwitch() {
    showEntered_ = app_.data.showAllGames;
    app_.data.shouldTrans = false;
    createGameArea();
    tiles_.view().scrollTo(0, 1200ms);
}

void LobbyList::addTiles(const ContestList& contests) {
    const ApplicationData& data = app_.data;
    const Viewer viewer{.whereabouts = app_.location.whereabouts(),
                        .viewPrivateContests = data.viewPrivateContests,
                        .realMoney = data.lumioRealMoney || data.lumioRealMoneyOk};
    const EntryIndex history(data.myHistoricalGames);
    const EntryIndex entries(data.userEntryJSON);
    for (const ContestPtr& contest : contests) {
        const bool entered = history.count(contest->id) > 0;
        const EntrySlip* slip = entries.slip(contest->id);
        if (!isInLobby(*contest, viewer, showEntered_, entered, slip))
            continue;
        ContestTile tile = makeContestTile(contest, slip);
        ui::TileOptions options = optionsFor(tile, entered);
        // Reached only by contests that get a tile, so one that is filtered out cannot raise the
        // record.
        options.prizeFadesIn = noteJackpot(*contest);
        tiles_.add(std::move(tile), options);
    }
}

ui::TileOptions LobbyList::optionsFor(const ContestTile& tile, bool entered) const {
    ui::TileOptions options{.figures = lobbyFigures(*tile.contest, showEntered_), .onTap = onLaunch_};
    options.onFreeSpin = [&navigation = app_.navigation](const ContestTile& tapped) {
        navigation.showOverlay(screens::prizeOverlayFreeSpin, {.effect = Effect::SlideUp, .time = 250ms}, {tapped});
    };
    // This case returns before the blue tint and the quiz label, so both give way to VIEW / EDIT.
    if (showEntered_ && tile.answers) {
        options.buttonLabel = "VIEW / EDIT";
        options.buttonTint = ui::color::slate;
        options.enteredBanner = true;
        return options;
    }
    if (entered)
        options.buttonTint = ui::color::blue;
    if (tile.contest->nonLegalXSellType == "QUIZSHOW")
        options.buttonLabel = "TAKE QUIZ";
    return options;
}

/// Answers whether this is a progressive jackpot that beats every one drawn so far.
bool LobbyList::noteJackpot(const Contest& contest) const {
    if (!contest.topPayout().progressive)
        return false;
    ApplicationData& data = app_.data;
    const double prize = headlinePrize(contest);
    // Compared before the record is raised. Against a record of 4000, prizes of 5000, 3000 and
    // 8000 answer true, false and true, and leave 8000; a rebuild with the same prizes then
    // answers false for all three.
    data.shouldTrans = data.jackpotAmount < prize;
    data.jackpotAmount = std::max(data.jackpotAmount, prize);
    return data.shouldTrans;
}

void LobbyList::showMessage(const char* text) const {
    const ScrollView view = tiles_.view();
    const Point center{view.width() / 2, view.height() * 0.4F};
    view.content().image("images/mainNoContests.png").setScale(0.5).at(center - Point{0, 70});
    view.content().text(text, {.size = 36}).at(center + Point{0, 70});
}

} // namespace pikora
