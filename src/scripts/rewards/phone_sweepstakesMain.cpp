// The hub of the token sweepstakes: the finished contests whose result is still to be revealed, and the earlier ones.
#include "base/lists.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/tokenDrop.h"
#include "core/tilePictures.h"
#include "core/website.h"
#include "engine/scrollView.h"
#include "libs/LoadSave.h"
#include "platform/phone.h"
#include "scripts/rewards/sweepstakesTiles.h"
#include "scripts/rewards/wideCloseCross.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/pager.h"
#include "ui/tabs.h"

namespace pikora {
namespace {

/// The ids of the contests that were revealed or earned no tokens.
constexpr const char* claimedFile = "sweepstakes.txt";

// The finished contests are split once per build, by the ids in the claimed file. A reveal writes
// to that file but moves nothing between the tabs, so a revealed contest keeps its page until the
// screen is built again.
class SweepstakesMain final : public Screen {
public:
    using Screen::Screen;

private:
    using List = std::vector<FinishedSweepstakes>;

    void create() override {
        // A file that can't be loaded is replaced by an empty array, so that later loads have a
        // list to read.
        if (!app().tables.loadTable(claimedFile))
            app().tables.saveTable(Json::array(), claimedFile);
        List unclaimed;
        List previous;
        // The ids are read once, ahead of the loop. What buildUnclaimed marks further down
        // therefore doesn't change this split.
        const Json claimed = claimedIds();
        for (const auto& finished :
             finishedSweepstakes(data().myHistoricalGames, data().contestJSON.value_or(ContestList())))
            (holds(claimed.items(), Json(finished.contest->id)) ? previous : unclaimed).push_back(finished);

        ui::background(*this);
        // The header comes first because the place where it ends sets the top of the tab bar, and
        // with it the body.
        const Rect below = visible().below(buildHeader());
        const Rect body = below.below(below.top() + ui::Tabs::barHeight);
        view().rect(body, ui::color::stripe);
        const Group unclaimedTab = view().group();
        const Group previousTab = view().group().setVisible(false);
        // The handler keeps its own copies of the two groups, as it is called long after this
        // method has returned.
        const auto selectTab = [unclaimedTab, previousTab](int tab) {
            unclaimedTab.setVisible(tab == 0);
            previousTab.setVisible(tab == 1);
        };
        ui::Tabs::create(
            view(), below,
            {.labels = {"UNCLAIMED SWEEPSTAKES", "PREVIOUS SWEEPSTAKES"}, .fontSize = 26, .onSelect = selectTab});
        // This must run before buildPrevious, whose swipe handler copies the pager made here. In
        // the other order it would copy the default one.
        buildUnclaimed(unclaimedTab, body, unclaimed);
        buildPrevious(previousTab, body, previous);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(screens::main);
        else
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    // The contents are discarded only in the second phase, so they are still there while the
    // screen leaves.
    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
        else
            discard();
    }

    /// Answers where it ends.
    float buildHeader() const {
        // A wide screen or an iPad gets the sentence on one line at size 21. Others get it broken
        // in two at size 25.
        const bool wide = visible().width > content().width || app().device.isIpad();
        ui::Column column(visible().at(0.5F, 0));
        const Image header = column.add(view().image("images/sweepstakesHeader@3x.png").scaleToWidth(400), 24);
        column.add(view().text(wide ? "Your correct contest answers earn you tokens to enter sweepstakes."
                                    : "Your correct contest answers\nearn you tokens to enter sweepstakes.",
                               {.size = wide ? 21.F : 25.F, .color = ui::color::slate}),
                   12);
        const Text rules =
            column.add(ui::textButton(view(), "See Game Rules", [this] { showRules(); },
                                      {.font = ui::font::proximaSemibold, .size = 24, .color = ui::color::blue}),
                       14);
        // This is the underline of the rules button, so it takes its ends and its height from the
        // button's own edges.
        ui::divider(view(), rules.left(), rules.right(), rules.bottom(), ui::color::blue);
        wideCloseCross(
            view(), ui::Ground::Light, [this] { leave(); }, visible().size())
            .at(visible().right() - 48, header.y());
        return column.bottom() + 16;
    }

    void buildUnclaimed(const Group& tab, Rect area, const List& unclaimed) {
        if (unclaimed.empty()) {
            drawEmptyNotice(
                tab, area,
                "You don’t have any unclaimed sweepstakes. Check back after a sweepstakes contest is complete.");
            return;
        }
        // The lowest 80 units belong to the dots. Each tile is later fitted into what lies above
        // them.
        const Rect foot = area.bottomStrip(80);
        // The dots are made before the pager because its page callback captures them.
        const auto dots = ui::PageDots(tab, countOf(unclaimed)).at(foot.at(0.5F, 0.35F));
        pager_ = ui::Pager(tab, area,
                           {.pageCount = countOf(unclaimed), .onChange = [dots](int page) { dots.select(page); }});
        const TilePictures pictures(app().files);
        for (int page = 0; const FinishedSweepstakes& sweepstakes : unclaimed) {
            // The tap handler holds the contest by value, since the list is a local of create and
            // is gone when the tap comes.
            const Group tile =
                unclaimedTile(pager_.page(page++), pictures, sweepstakes, [this, sweepstakes] { reveal(sweepstakes); });
            ui::fitInto(tile, area.above(foot.top()).inset(0, 16));
            // A contest without tokens is marked as soon as its page is built, even if the user
            // never turns to it. It still shows here this time and stands among the previous ones
            // at the next build.
            if (sweepstakes.tokens == 0)
                markClaimed(sweepstakes);
        }
    }

    void buildPrevious(const Group& tab, Rect area, const List& previous) const {
        if (previous.empty()) {
            drawEmptyNotice(tab, area, "You have no previous sweepstakes.");
            return;
        }
        const ScrollView list = ScrollView::create(tab, area, {.endMargin = ui::margin});
        const TilePictures pictures(app().files);
        for (int index = 0; const FinishedSweepstakes& sweepstakes : previous) {
            // The index alternates the sides: 0 goes left and 1 right in row 0, then 2 goes left
            // in row 1.
            const float side = index % 2 == 0 ? -1 : 1;
            // Two to a row.
            const int row = index++ / 2;
            // The two centres stand half a tile and half a margin to either side of the middle,
            // which leaves one margin between the tiles. Downwards, row 0 has its centre at one
            // margin plus half a tile, and each further row adds a tile and a margin.
            previousTile(list.content(), pictures, sweepstakes)
                .at((area.width + side * (previousTileSize.width + ui::margin)) / 2,
                    static_cast<float>(row + 1) * (previousTileSize.height + ui::margin) - previousTileSize.height / 2);
        }
        // A swipe turns the unclaimed pages from either tab.
        tab.onDrag(Axis::Horizontal,
                   [pager = pager_, reach = ui::PagerOptions().threshold * area.width](const Touch& touch) {
                       // A way to the left is negative and leads to the next page. With a reach of
                       // 150, a swipe of -200 turns forward and one of -100 does nothing.
                       const float way = touch.position.x - touch.start.x;
                       if (touch.phase == Touch::Phase::Ended && std::abs(way) > reach)
                           pager.turnTo(pager.current() + (way < 0 ? 1 : -1));
                   });
    }

    static void drawEmptyNotice(const Group& tab, Rect area, std::string words) {
        ui::Column column(area.at(0.5F, 0.24F));
        column.add(tab.image("images/tokenSubmissionToken@3x.png").setSize({144, 144}));
        column.add(tab.text(std::move(words), {.size = 28, .color = ui::color::ink, .width = 500}), 32);
    }

    Json claimedIds() const { return app().tables.loadTable(claimedFile).value_or(Json::array()); }

    // The list is read afresh and saved only when the id is new, so revealing the same page twice
    // leaves one entry.
    void markClaimed(const FinishedSweepstakes& sweepstakes) const {
        Json claimed = claimedIds();
        if (const Json id(sweepstakes.contest->id); !holds(claimed.items(), id)) {
            claimed.push(id);
            app().tables.saveTable(claimed, claimedFile);
        }
    }

    // The contest counts as claimed from the tap on its tile, whether or not the user goes on to
    // press the button in the overlay.
    void reveal(const FinishedSweepstakes& sweepstakes) const {
        markClaimed(sweepstakes);
        navigation().showOverlay(screens::tokenResolution, {},
                                 {.tokens = sweepstakes.tokens, .cash = sweepstakes.cash});
    }

    void showRules() const {
        app().analytics.report("sweepstakesRules");
        showWebsitePage(app(), WebsitePage::Rules, "Rules");
    }

    void leave() const {
        app().analytics.report("infoExit");
        navigation().gotoScene(screens::main, {.effect = Effect::SlideDown, .time = 250ms, .delay = 250ms});
    }

    // Assigned by buildUnclaimed when there is at least one unclaimed contest.
    ui::Pager pager_;
};

} // namespace

void phone_sweepstakesMain(Navigation& navigation) {
    navigation.add<SweepstakesMain>(screens::sweepstakesMain);
}

} // namespace pikora
