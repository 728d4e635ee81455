/*
 * Lays out two or three columns side by side, each with a label, a figure and a tap area that
 * leads to another screen. statsOf draws the figures first, drawStatsBox then works out how tall
 * the box must be, and drawStat moves each figure into its column. The box grows by one strip for
 * buttons as soon as a single column has something to claim.
 */
#include "scripts/account/statsBox.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "model/accountPage.h"
#include "model/format.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr float figuresHeight = 122;
constexpr float claimHeight = 48;

// What one column shows. `figure` is already drawn in the box but not yet in its place; `open`
// serves both the column's tap area and its claim button.
struct Stat {
    std::string label;
    Group figure;
    bool claimable = false;
    ui::Action open;
};

Group rankFigure(const Group& parent, const RankText& rank) {
    const Group figure = parent.group();
    const Text number = figure.text(rank.number, {.font = ui::font::oswaldMedium, .size = 46});
    if (!rank.suffix.empty())
        figure.text(rank.suffix, {.font = ui::font::oswald, .size = 24, .align = Align::Left})
            .at(number.right() + 3, -8);
    return figure;
}

Group moneyFigure(const Group& parent, const std::string& amount) {
    const Group figure = parent.group();
    ui::row({figure.image("images/iconDollar@3x.png").scaleToHeight(42).setTint(ui::color::gold),
             figure.text(amount, {.font = ui::font::oswaldMedium, .size = 46, .color = ui::color::gold})},
            2, {});
    return figure;
}

std::vector<Stat> statsOf(App& app, const Group& box) {
    const ApplicationData& data = app.data;
    const auto showLeaderboard = [&app] {
        app.navigation.gotoScene(screens::leaderboardOverlay, {Effect::FromBottom});
    };
    const auto showBalance = [&app] { app.navigation.gotoScene(screens::balance, {Effect::SlideLeft}); };
    const auto showFreeBets = [&app] {
        app.navigation.showOverlay(screens::freeBetOverlay, {Effect::CrossFade, 250ms});
    };
    std::vector<Stat> stats{
        {"My Rank", rankFigure(box, allTimeRankText(data.leaderBoardInfo)), false, showLeaderboard},
        {"My Balance", moneyFigure(box, data.userBalance), displayedAmount(data.userBalance) > 0, showBalance},
    };
    // The number of columns follows from this check: two without free bets, three with them.
    if (app.location.checkXSellValidity())
        stats.push_back(
            {"Free Bets", moneyFigure(box, amountText(data.freeBetBalance)), data.freeBetBalance > 0, showFreeBets});
    return stats;
}

void drawStat(const Group& box, const Stat& stat, Rect column) {
    box.tapArea(column).onTap(stat.open);
    box.text(stat.label, {.size = 23, .color = ui::color::mist}).at(column.centerX(), column.top() + 32);
    ui::fitInto(stat.figure, Rect::around({column.centerX(), column.top() + 78}, {column.width - 24, 60}));
    if (stat.claimable)
        ui::PillButton(box, "Claim now", stat.open, {.size = {140, 42}, .font = ui::font::proximaBold, .fontSize = 20})
            .at(column.centerX(), column.top() + figuresHeight + 11);
}

} // namespace

Rect drawStatsBox(const Screen& screen, Rect card) {
    const Group box = screen.view().group();
    const std::vector<Stat> stats = statsOf(screen.app(), box);
    const bool hasClaims = std::ranges::any_of(stats, &Stat::claimable);
    // 122 high without claims and 170 with them, for all columns alike.
    const Rect frame = card.inset(14).bottomStrip(figuresHeight + (hasClaims ? claimHeight : 0));
    // The plate is drawn after the figures, since its height depends on what they claim, and so it
    // has to be sent behind them.
    box.roundedRect(frame, 16, ui::color::white.withAlpha(0.08F)).toBack();
    for (int index = 0; const Stat& stat : stats) {
        const Rect column = frame.column(index++, countOf(stats));
        drawStat(box, stat, column);
        // `index` has already moved on, so it is 1 in the first column, which gets no rule at its
        // left edge; the second and third do.
        if (index > 1)
            box.rect({column.left() - 1, column.top() + 20, 2, column.height - 40}, ui::color::white.withAlpha(0.14F));
    }
    return frame;
}

} // namespace pikora
