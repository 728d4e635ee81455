// After an entry: the favourites of an outright market, such as the winner of a competition.
#include "base/lists.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "scripts/offers/oddsScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

// Lists the favourites of one outright market, each with a logo, a name and a price button, under
// the market's title. The market is the first id among the listed odds events, looked up in the
// outright prices. Without prices for it the screen ends with a notice, before any title, row or
// slip is made.
constexpr float titleHeight = 80;
constexpr float rowHeight = 100;
constexpr Size buttonSize{148, 72};

class OutRightOverlay final : public OddsScreen {
public:
    using OddsScreen::OddsScreen;

private:
    void create() override {
        const Board board =
            buildBoard({.title = "ODDS", .exit = screens::main, .onEdit = [this] { editPicks(100ms); }});
        const std::string& marketId = firstOrEmpty(data().oddsEvents);
        const auto* prices = valueAt(data().odds.outrights, marketId);
        // Logged ahead of the check, so a market without prices also leaves a trace, with a count
        // of 0.
        app().log("Outright market ", marketId, " has ", prices ? countOf(*prices) : 0, " prices");
        if (!prices)
            return addNoOddsNotice(board);

        const OutrightBoard market = outrightBoard(*prices);
        if (market.favorites.empty())
            addNoOddsNotice(board);
        const TextStyle title{.font = ui::font::oswaldMedium,
                              .size = 32,
                              .color = ui::color::deepBlue,
                              .maxWidth = board.area.width - 56};
        board.content.text(market.title, title).at(board.area.topStrip(titleHeight).center());
        // The first row starts right under the title strip, and each later one is a row height
        // further down.
        Rect row = board.area.inset(ui::margin, 0).topStrip(rowHeight).moved(0, titleHeight);
        for (const OutrightPrice& price : market.favorites) {
            addRow(board.content, row, price);
            row.y += rowHeight;
        }
        addBetSlip();
    }

    void addRow(const Group& parent, Rect row, const OutrightPrice& price) {
        const TextStyle name{.font = ui::font::proximaSemibold,
                             .color = ui::color::ink,
                             .align = Align::Left,
                             .maxWidth = row.width - buttonSize.width - 100};
        ui::divider(parent, row.left(), row.right(), row.top());
        clubLogo(parent, price.pkoTeamId, 64).at(row.left() + 32, row.centerY());
        parent.text(price.name, name).at(row.left() + 84, row.centerY());
        addBet(Rect::around({row.right() - buttonSize.width / 2, row.centerY()}, buttonSize),
               {.price = price.americanOdds, .hint = " "});
    }
};

} // namespace

void phone_outRightOverlay(Navigation& navigation) {
    navigation.add<OutRightOverlay>(screens::outRightOverlay);
}

} // namespace pikora
