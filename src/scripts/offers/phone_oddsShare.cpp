// After an entry: the spread, the money line and the total of one game, for both clubs.
#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/printTable.h"
#include "core/screenCalls.h"
#include "platform/phone.h"
#include "scripts/offers/oddsScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

// Draws a table of one game's odds, with a column for the club and three columns of bets, above a
// bet slip. The game is the first of the listed odds events, and its id leads both to the markets
// and to the contest question that supplies the event. The head and the rows take their columns
// from the same helper, so labels stand over their buttons. Without markets there is a notice and
// no slip.
constexpr float headHeight = 64;
constexpr float clubWidth = 204;

class OddsShare final : public OddsScreen {
public:
    using OddsScreen::OddsScreen;

private:
    void create() override {
        const Board board = buildBoard({.title = "ODDS", .exit = screens::main, .onEdit = [this] { edit(); }});
        const std::string& gameId = firstOrEmpty(data().oddsEvents);
        const auto* markets = valueAt(data().odds.events, gameId);
        if (!markets)
            return addNoOddsNotice(board);
        const int question = questionIndexOfGame(contest(), gameId);
        logGame(question, *markets);

        // The rows share what the raised slip leaves free.
        const float rowHeight = std::clamp((board.area.height - BetSlip::raisedHeight - headHeight) / 2, 124.F, 220.F);
        addHead(board.content, board.area.topStrip(headHeight));
        Rect row = board.area.topStrip(rowHeight).moved(0, headHeight);
        for (const GameOddsRow& odds : gameOddsRows(contest().question(question).event, *markets)) {
            addRow(board.content, row, odds);
            row.y += rowHeight;
        }
        addBetSlip();
    }

    static Rect betColumn(Rect row, int index) {
        // The extra 5 cancels the side inset that addRow gives each bet, so the last button ends
        // where the divider does.
        return Rect::between(clubWidth, row.top(), row.right() - gutter + 5, row.bottom()).column(index, 3);
    }

    void addHead(const Group& parent, Rect head) const {
        TextStyle style{.font = ui::font::oswald, .size = 22, .color = ui::color::ink, .maxWidth = clubWidth - 24};
        parent.text(gameStartText(localDateOfMs(contest().question(0).event.startTime)), style)
            .at(clubWidth / 2, head.centerY());
        style.color = ui::color::slate;
        for (int index = 0; const char* label : {"Spread", "Money Line", "Over/Under"})
            parent.text(label, style).at(betColumn(head, index++).center());
        ui::divider(parent, gutter, head.right() - gutter, head.bottom());
    }

    void addRow(const Group& parent, Rect row, const GameOddsRow& odds) {
        const float logoSize = row.height * 0.5F;
        const TextStyle name{
            .font = ui::font::oswaldMedium, .size = 26, .color = ui::color::ink, .maxWidth = clubWidth - 24};
        clubLogo(parent, odds.club.id, logoSize).at(clubWidth / 2, row.centerY() - 18);
        // The centres of logo and name stay half a logo plus 22 apart at whatever height the row
        // has.
        parent.text(upperCase(odds.club.name), name).at(clubWidth / 2, row.centerY() + logoSize / 2 + 4);
        for (int index = 0; const Bet& bet : odds.bets)
            addBet(betColumn(row, index++).inset(5, std::max(14.F, (row.height - 132) / 2)), bet);
        ui::divider(parent, gutter, row.right() - gutter, row.bottom());
    }

    void logGame(int question, std::span<const OddsMarket> markets) const {
        Json::Array table;
        for (const OddsMarket& market : markets)
            table.emplace_back(concat(market.name, " ", market.subType, " ", signedText(market.americanOdds)));
        // The index counts from zero and the log from one.
        app().log("Selected event is question ", question + 1);
        printTable(app().log, table);
    }

    void edit() const {
        app().phone.setStatusBar(StatusBar::LightTransparent);
        app().screenCalls.restoreNormal(false);
        editPicks(500ms);
    }
};

} // namespace

void phone_oddsShare(Navigation& navigation) {
    navigation.add<OddsShare>(screens::oddsShare);
}

} // namespace pikora
