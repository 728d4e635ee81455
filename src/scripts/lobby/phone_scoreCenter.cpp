// The score center: one league's games, by week or by day, with live scores and the odds of those still to come.
#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/params/insights.h"
#include "engine/switch.h"
#include "model/scoreCenter.h"
#include "scripts/lobby/scoreList.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

#include <array>

namespace pikora {
namespace {

// The name is compared with the stored selection, written back to it, shown as the label and built
// into the picture's path, so a changed name has to suit all four.
struct League {
    const char* name;
    Color iconTint = ui::color::white;
};

constexpr auto leagues =
    std::to_array<League>({{"NFL"}, {"NBA"}, {"MLB"}, {"NCAAF", ui::color::mist}, {"NHL", ui::color::mist}});
// Index i stands for the same tab here, in tabLabels_ and in the texts of selectTab; reorder them
// together.
constexpr std::array dateTabs{DateTab::Previous, DateTab::Current, DateTab::Next};

constexpr float leagueBarHeight = 112;
constexpr float tabStripHeight = 68;

/// The disc at the left of the league's badge, without the lettering beside it.
Group drawLeagueIcon(const Group& parent, const League& league) {
    // The clip runs from -26 to 26 around the group's origin. The picture is scaled to a height of
    // 52 and its left edge set at -26, so its first 52 units show and the rest is cut off.
    constexpr Rect disc = Rect::around({}, {52, 52});
    const Group icon = parent.group().setClip(disc);
    icon.image(concat("images/", league.name, "@3x.png"))
        .scaleToHeight(disc.height)
        .setTint(league.iconTint)
        .anchored(anchor::left)
        .setX(disc.left());
    return icon;
}

// Two choices decide what is on show. The league is kept in the shared data, while the tab is only
// passed to selectTab and stored nowhere. A change of either ends in selectTab, which renames the
// tabs, slides the strip and builds a new list; the odds switch alters the present list in place.
class ScoreCenter final : public Screen {
public:
    using Screen::Screen;

private:
    // The order matters: drawHeader creates the switch that selectTab reads, and tabStrip_ has to
    // be set before drawTabStrip and selectTab measure by it.
    void create() override {
        ui::background(*this);
        const Rect belowHeader = drawHeader();
        drawLeagueBar(belowHeader.topStrip(leagueBarHeight));
        tabStrip_ = belowHeader.moved(0, leagueBarHeight).topStrip(tabStripHeight);
        drawTabStrip();
        selectTab(DateTab::Current, 250ms);
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            navigation().enterScene(screens::more);
    }

    const std::string& league() const { return data().scoreCenterleagueSelected; }

    /// Answers the rest of the screen.
    Rect drawHeader() {
        view().image("images/scoreCenter_header.png").setFrame(visible().topStrip(ui::titleBarHeight), Fit::Cover);
        const ui::TitleBar bar = ui::titleBar(*this, {.ground = ui::Ground::Dark,
                                                      .onClose = [this] { leave(); },
                                                      .exitTouch = ui::cornerExit.of(visible().size())});
        const Point slot = bar.leftSlot() + Point{22, 0};
        view()
            .text("HIDE ODDS", {.font = ui::font::oswald, .size = 19, .color = ui::color::mist})
            .at(slot.x, slot.y - 28);
        // On means that the odds are hidden, which is the starting state for the NFL alone.
        hideOdds_ = Switch::create(
            view(),
            {.on = league() == "NFL", .offColor = ui::color::slate, .onChange = [this](bool on) { onOddsSwitch(on); }});
        hideOdds_.scaleToWidth(76).at(slot.x, slot.y + 12);
        return bar.body;
    }

    void drawLeagueBar(Rect bar) {
        view().rect(bar, ui::color::deepBlue);
        for (int index = 0; index < countOf(leagues); ++index) {
            const Rect cell = bar.column(index, countOf(leagues));
            const char* name = leagues[index].name;
            if (index > 0)
                view().rect({cell.left() - 1, cell.top() + 22, 2, cell.height - 44}, ui::color::white.withAlpha(0.1F));
            drawLeagueIcon(view(), leagues[index]).at(cell.at(0.5F, 0.35F));
            view().text(name, {.font = ui::font::oswald, .size = 23}).at(cell.at(0.5F, 0.73F));
            // The name points into the constexpr table, so the handler may keep the bare pointer;
            // the centre is copied because the cell is a local.
            view().tapArea(cell).onTap([this, name, x = cell.centerX()] {
                leagueMark_.animate({.time = 180ms, .easing = Easing::OutCubic, .x = x});
                selectLeague(name);
            });
            // The mark is created just once, under the league selected when the screen is built,
            // and taps then move this same shape. It exists only if the stored selection is one of
            // the names in the table.
            if (league() == name)
                leagueMark_ = view().rect(cell.bottomStrip(6), ui::color::yellow);
        }
    }

    /// The chosen tab slides to the middle, so at either end an empty cell comes into view.
    void drawTabStrip() {
        // The outer group holds the clip and stays still while the inner one moves beneath it; a
        // clip on the moving group would travel along with the cells. Shifted by one tab width,
        // the strip starts with the previous tab in the middle, and create then slides it to the
        // current one.
        tabCells_ = view().group().setClip(tabStrip_).group().setX(tabWidth());
        for (int index = 0; index < countOf(dateTabs); ++index) {
            const Rect cell = tabStrip_.column(index, countOf(dateTabs));
            tabLabels_[index] = tabCells_.text("", {.font = ui::font::oswald, .size = 25}).at(cell.center());
            tabCells_.tapArea(cell).onTap([this, index] { selectTab(dateTabs[index], 500ms); });
        }
        // Three cells have four edges, hence the <=: column 3 of 3 begins at the right end of the
        // strip.
        for (int edge = 0; edge <= countOf(dateTabs); ++edge) {
            const Rect cell = tabStrip_.column(edge, countOf(dateTabs));
            tabCells_.rect({cell.left() - 1, cell.top() + 18, 2, cell.height - 36}, ui::color::hairline);
        }
        // Side 0 gives a horizontal scale of 1 and side 1 gives -1, so the one picture is mirrored
        // at the right end and reaches inwards from both. The fades belong to the view and not to
        // tabCells_, so they stay put when the tabs slide.
        for (const float side : {0.F, 1.F}) {
            view()
                .image("images/scoreCenter_fadeCopy@3x.png")
                .setSize({56, tabStripHeight}, Fit::Stretch)
                .anchored(anchor::left)
                .setScale(1 - 2 * side, 1)
                .at(tabStrip_.at(side, 0.5F));
        }
        ui::divider(view(), tabStrip_.left(), tabStrip_.right(), tabStrip_.bottom() - 1);
    }

    float tabWidth() const { return tabStrip_.column(0, countOf(dateTabs)).width; }

    // The selection is stored first because league() reads it back, both for the switch and in
    // selectTab. The switch is set before selectTab, since the new list takes its hideOdds from
    // it.
    void selectLeague(const char* chosen) {
        data().scoreCenterleagueSelected = chosen;
        if (!switchTouched_)
            hideOdds_.setOn(league() == "NFL");
        selectTab(DateTab::Current, 250ms);
    }

    void selectTab(DateTab tab, Duration slideTime) {
        // One reading of the clock serves the tab names and the games, so a label and its list
        // cannot fall on different sides of a date change.
        const std::int64_t now = app().loop.epochSeconds();
        const TabNames names = TabNames::forLeague(league(), now);
        const std::array texts{names.prevTab, names.currentTab, names.nextTab};
        for (int index = 0; index < countOf(dateTabs); ++index) {
            const bool chosen = dateTabs[index] == tab;
            const Text label = tabLabels_[index].setText(texts[index]);
            label.setColor(chosen ? ui::color::blue : ui::color::slate);
            // Labels keep their positions inside tabCells_, so the group moves by the distance
            // from the chosen label to the middle. With cells 250 wide from 0, the middle is 375:
            // the label at 125 gives 250, the one at 375 gives 0 and the one at 625 gives -250.
            if (chosen)
                tabCells_.animate(
                    {.time = slideTime, .easing = Easing::OutCubic, .x = tabStrip_.centerX() - label.x()});
        }

        // Until there is a feed the list is built from no games. A feed that comes later shows at
        // the next choice of a tab or league, as nothing here watches for it.
        const auto& feed = data().scoreCenterData;
        const auto games = feed ? gamesUnderTab(feed->sportEvents, league(), tab, now) : std::vector<SportEvent>{};
        // The old list has to leave the view first, or the new one would be drawn along with it.
        // On the first call list_ is still default-constructed.
        list_.remove();
        list_ = ScoreList(
            app(), view(), visible().below(tabStrip_.bottom()), games,
            {.hideOdds = hideOdds_.isOn(), .onInsights = [this](const SportEvent& game) { openInsights(game); }});
    }

    void onOddsSwitch(bool on) {
        // The flag is never reset, so it holds for as long as this screen object lives.
        switchTouched_ = true;
        list_.setOddsHidden(on);
    }

    void openInsights(const SportEvent& game) const {
        // The list is given its handler whether or not the odds are hidden, so the switch is asked
        // at the moment of the call.
        if (hideOdds_.isOn())
            return;
        // One answer picks both the reported event and the overlay, which keeps the two in
        // agreement.
        const bool legal = app().location.checkXSellValidity();
        app().analytics.report(legal ? "viewInsightsLegal" : "viewInsightsOther");
        navigation().showOverlay(legal ? screens::orvelBetInsightsOverlay : screens::orvelBetInsightsOverlayNonLegal,
                                 {}, {.sportEvent = game});
    }

    void leave() const { navigation().gotoScene(screens::main, {.effect = Effect::SlideDown, .time = 400ms}); }

    Switch hideOdds_;
    /// From then on a change of league leaves the switch alone.
    bool switchTouched_ = false;
    Shape leagueMark_;
    // The cells inside tabCells_ are laid out from this same frame, so an x of 0 there leaves them
    // where they were drawn.
    Rect tabStrip_;
    Group tabCells_;
    std::array<Text, dateTabs.size()> tabLabels_;
    ScoreList list_;
};

} // namespace

void phone_scoreCenter(Navigation& navigation) {
    navigation.add<ScoreCenter>(screens::scoreCenter);
}

} // namespace pikora
