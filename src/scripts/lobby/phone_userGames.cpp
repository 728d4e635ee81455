// My Entries: the user's entries in contests that are still to start, under way, and over.
//
// The lists are built once. Polls go on replacing the shared records, but a tile keeps the one it was built from.
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "core/contests.h"
#include "core/location.h"
#include "model/tileLists.h"
#include "platform/phone.h"
#include "scripts/lobby/historyRow.h"
#include "ui/backgrounds.h"
#include "ui/emptyListNotice.h"
#include "ui/tabs.h"
#include "ui/tileList.h"
#include "ui/titleBar.h"

#include <array>

namespace pikora {
namespace {

// The values index lists_ and match the order of the tab labels and columns. TabCount gives the
// array its size and has to stay last.
enum Tab { Entered, Live, Previous, TabCount };

constexpr const char* emptyIcon = "images/myEntriesEmpty@3x.png";

// The three lists share one frame, and showList leaves a single one visible. Header and lists hang
// on content_, so moving that group moves them together. A launch slides content_ up and fades the
// view out without taking anything down; show brings the position back in its first phase and the
// alpha in its second.
class UserGames final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this, ui::color::stripe);
        content_ = view().group();
        const Rect header = visible().topStrip(ui::titleBarHeight + ui::Tabs::barHeight);
        listFrame_ = visible().below(header.bottom());

        ui::TileList entered(app(), content_, listFrame_);
        ui::TileList live(app(), content_, listFrame_);
        // lists_ has to be filled before drawHeader, which ends by calling showList. The header
        // also comes after the lists so that its shadow lies over their top edge.
        lists_ = {entered.view(), live.view(), ScrollView::create(content_, listFrame_, {.endMargin = ui::margin})};
        drawHeader(header);

        // Without any history the tiles are not looked for at all: the first two lists get the
        // bare icon and Previous the message as well.
        if (data().myHistoricalGames.empty()) {
            for (const Tab tab : {Entered, Live})
                ui::emptyListIcon(lists_[tab].content(), listFrame_.size(), emptyIcon);
            showMessage(Previous, "You have no recent games.");
            return;
        }
        addHistoryRows();
        addTiles(entered, live);
        // The counts mean something only after addTiles has run.
        if (entered.count() == 0)
            showMessage(Entered, "You have no current entries.");
        if (live.count() == 0)
            showMessage(Live, "No current contests.");
    }

    void show(Phase phase) override {
        data().previousScreen = screens::userGames;
        if (phase == Phase::Will) {
            // Undoes the slide of slideAway. On the first showing content_ is already at 0.
            content_.animate({.time = 750ms, .easing = Easing::InOutSine, .y = 0});
            navigation().enterScene(screens::main);
            return;
        }
        view().animate({.time = 500ms, .alpha = 1});
        navigation().removeScene(screens::results);
        navigation().removeScene(screens::resultsNASCAR);
        app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    void drawHeader(Rect header) {
        content_.image("images/myEntriesDropShadow.png").setFrame(listFrame_.topStrip(12), Fit::Stretch);
        content_.rect(header, ui::color::paper);
        const Rect tabs = ui::titleBar(content_, header, {.title = "MY ENTRIES", .onClose = [this] { leave(); }}).body;

        // Counted once, while the screen is built: it picks the opening tab and decides whether
        // there is a badge. Neither follows a contest that starts later.
        const int liveCount = checkLiveContests();
        const Tab first = liveCount > 0 ? Live : Entered;
        ui::Tabs::create(content_, tabs,
                         {.labels = {"ENTERED CONTESTS", "LIVE CONTESTS", "PREVIOUS CONTESTS"},
                          .selected = first,
                          .fontSize = 23,
                          .onSelect = [this](int tab) { showList(tab); }});
        for (const Tab tab : {Live, Previous})
            content_.image("images/scrollerDivider.png").at(tabs.column(tab, TabCount).at(0, 0.5F));
        if (liveCount > 0) {
            // Live is the middle one of three columns, so the centre of the whole bar is also the
            // centre of its tab; the badge sits 82 to the right and 22 above. Another tab order
            // would need another reference point.
            const Point corner = tabs.center() + Point{82, -22};
            content_.image("images/iconNotification.png").setSize({32, 32}).at(corner);
            content_.text(concat(liveCount), {.font = ui::font::proximaBold, .size = 19, .maxWidth = 26}).at(corner);
        }
        // Until this call all three lists are visible on top of one another.
        showList(first);
    }

    // This number is worked out from the history, whereas addTiles goes by userEntryJSON and the
    // viewer, so the badge and the number of live tiles are counted in separate ways.
    int checkLiveContests() const { return liveEntryCount(app().contests.listed(), data().myHistoricalGames); }

    void showList(int tab) const {
        for (int index = 0; index < TabCount; ++index)
            lists_[index].setVisible(index == tab);
    }

    void showMessage(Tab tab, std::string text) const {
        ui::emptyListNotice(lists_[tab].content(), listFrame_.size(), emptyIcon, std::move(text));
    }

    void addHistoryRows() const {
        const auto finished = finishedEntries(data().myHistoricalGames, app().contests.listed());
        // No early return is needed, as the loop below then has nothing to go through.
        if (finished.empty())
            showMessage(Previous, "You have no recently completed games.");
        const TilePictures pictures(app().files);
        Point top{listFrame_.width / 2, ui::margin};
        for (const FinishedEntry& entry : finished) {
            const File picture = pictures.historyTileImage(*entry.contest);
            // Each row reports its own height, and the next one starts a margin below it. With a
            // margin of 20 and rows 100 high, the tops are at 20, 140 and 260.
            top.y += createHistoryRow(app(), lists_[Previous].content(), entry, picture, top).height() + ui::margin;
        }
    }

    void addTiles(ui::TileList& entered, ui::TileList& live) {
        const Viewer viewer{.whereabouts = app().location.whereabouts(),
                            .viewPrivateContests = data().viewPrivateContests};
        const EntryIndex entries(data().userEntryJSON);
        for (const ContestPtr& contest : app().contests.listed()) {
            const bool isLive = contest->state == ContestState::Active;
            // The count is the number of tiles for this one contest: 2 adds two alike, with the
            // same slip, and 0 adds none. It is the only thing that keeps a listed contest off the
            // screen.
            for (int count = myEntriesTileCount(*contest, viewer, entries); count > 0; --count) {
                (isLive ? live : entered)
                    .add(makeContestTile(contest, entries.slip(contest->id)),
                         {.figures = myEntriesFigures(*contest),
                          .buttonLabel = isLive ? "FOLLOW LIVE" : "VIEW/EDIT",
                          .buttonTint = isLive ? std::nullopt : std::optional(ui::color::slate),
                          .live = isLive,
                          .onTap = [this](const ContestTile& tile) { launch(tile); }});
            }
        }
    }

    // The slide begins when launchLineupSelect calls onLeave, not at the tap itself.
    void launch(const ContestTile& tile) const {
        launchLineupSelect(app(), tile,
                           {.routing = PickRouting::WithoutKrga, .pickDelay = 350ms, .onLeave = [this](LaunchTarget) {
                                slideAway();
                            }});
    }

    // The fade covers the whole view, background included, and ends after 650 of the 1000 ms,
    // while the content is still moving. At a height of 1000 the content ends at -1500, beyond the
    // top edge.
    void slideAway() const {
        view().animate({.time = 650ms, .alpha = 0});
        content_.animate({.time = 1000ms, .easing = Easing::InOutSine, .y = -1.5F * visible().height});
    }

    // Closing leaves content_ and the alpha alone; the cross-fade of the navigation does the whole
    // change.
    void leave() const {
        app().analytics.report("viewHistoryExit");
        navigation().gotoScene(screens::main, {.effect = Effect::CrossFade, .time = 300ms, .delay = 200ms});
    }

    Group content_;
    Rect listFrame_;
    std::array<ScrollView, TabCount> lists_;
};

} // namespace

void phone_userGames(Navigation& navigation) {
    navigation.add<UserGames>(screens::userGames);
}

} // namespace pikora
