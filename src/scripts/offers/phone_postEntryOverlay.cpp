// After an entry: the parlay builder, which opens with the user's own picks on the slip.
#include "base/lists.h"
#include "base/text.h"
#include "core/applicationData.h"
#include "scripts/offers/oddsScreen.h"
#include "ui/layout.h"
#include "ui/tabs.h"

namespace pikora {
namespace {

// Builds a parlay from the legs of the contest, with one price button for each side of each leg
// and two tabs for money lines and spreads. The legs are worked out once; the page and its rows
// are rebuilt from them at each change of tab. A tap goes through toggle, which updates the row
// and then has the slip recomputed from all rows. Rows stand in the order of the legs, so one
// index serves both lists.
constexpr float explanationHeight = 80;
constexpr float rowHeight = 192;

enum class Tab { MoneyLine, Spread };

class PostEntryOverlay final : public OddsScreen {
public:
    using OddsScreen::OddsScreen;

private:
    /// A leg as the visible tab offers it. Its sides are the away club and the home club.
    struct Row {
        std::array<Bet, 2> bets;
        std::array<PriceButton, 2> buttons;
        // An index into both arrays above; empty when neither side is chosen.
        std::optional<std::size_t> selected;
    };

    void create() override {
        const Board board = buildBoard({.exit = data().previousScreen, .onEdit = [this] { goBack(); }});
        legs_ = parlayLegs(contest(), data().odds, data().storedAnswers.value_or(StoredAnswers{}));
        area_ = board.area.below(board.area.top() + ui::Tabs::barHeight);
        // A group of its own, so clearing the page leaves the tabs alone.
        page_ = board.content.group();
        ui::Tabs::create(board.content, board.area, {.labels = {"MONEY LINE", "SPREAD"}, .onSelect = [this](int index) {
                                                         // The order of the labels must match the order of
                                                         // the values in Tab.
                                                         changeTab(static_cast<Tab>(index));
                                                     }});
        buildPage();
        // As on the other odds screens, a slip with nothing to bet on is not shown.
        if (legs_.empty())
            return;
        // The slip has to exist before the picks are toggled, because each toggle updates it. A
        // pick whose bet has no price is passed over there.
        addBetSlip(250ms);
        for (std::size_t leg = 0; leg < legs_.size(); ++leg) {
            if (const auto side = legs_[leg].picked)
                toggle(leg, static_cast<std::size_t>(*side));
        }
        // On a low screen the banner and the raised slip leave no leg on view.
        after(toastTime + 500ms, [this] {
            // A list that the user has already moved is left where it is.
            if (!rows_.empty() && isListUntouched())
                rows_.front().buttons.front().reveal();
        });
    }

    /// Selections are never combined across the tabs, so each starts empty.
    void changeTab(Tab tab) {
        // The new tab is stored before the comparison with the old one; choosing the visible tab
        // again keeps its selections.
        if (std::exchange(tab_, tab) == tab || legs_.empty())
            return;
        buildPage();
        // The rebuilt rows have no selection, so this collapses the slip.
        updateSlip();
    }

    void buildPage() {
        page_.clear();
        // The rows hold buttons of the page just cleared, so both are emptied together.
        rows_.clear();
        if (legs_.empty())
            return addNoOddsNotice({page_, area_});
        const Rect explanation = area_.topStrip(explanationHeight);
        page_.rect(explanation, ui::color::stripe);
        page_
            .text(tab_ == Tab::MoneyLine
                      ? "Odds for each team to win the game.\n(Your Pikora picks are reflected below)"
                      : "The spread indicates which team is favored and by how many points.",
                  {.size = 23, .color = ui::color::ink, .width = 520})
            .at(explanation.center());
        Rect frame = area_.topStrip(rowHeight).moved(0, explanationHeight);
        for (const ParlayLeg& leg : legs_) {
            addRow(frame, leg);
            frame.y += rowHeight;
        }
    }

    void addRow(Rect frame, const ParlayLeg& leg) {
        const TextStyle quiet{.font = ui::font::oswald, .size = 21, .color = ui::color::slate};
        const TextStyle name{
            .font = ui::font::oswaldMedium, .size = 28, .color = ui::color::ink, .maxWidth = frame.width / 2 - 124};
        const float clubY = frame.top() + 64;
        page_.text(gameStartText(localDateOfMs(leg.startTime)), quiet).at(frame.centerX(), frame.top() + 22);
        page_.text("vs", quiet).at(frame.centerX(), clubY);
        page_.rect(frame.bottomStrip(8), ui::color::stripe);

        const std::size_t index = rows_.size();
        // This reference holds only until the next row is added, as the vector may move its rows
        // when it grows. The button's callback therefore keeps the index.
        Row& row = rows_.emplace_back(Row{.bets = tab_ == Tab::MoneyLine ? leg.moneyLines : leg.spreads});
        for (const std::size_t side : {0U, 1U}) {
            const Rect half = frame.inset(gutter, 0).column(static_cast<int>(side), 2).inset(12, 0);
            const Club& club = leg.clubs[side];
            ui::row({clubLogo(page_, club.id, 48), page_.text(upperCase(club.name), name)}, 10,
                    {half.centerX(), clubY});
            // The button takes up 94 to 174 of the row's 192, which leaves 10 above the stripe at
            // the foot.
            row.buttons[side] = PriceButton(page_, half.topStrip(80).moved(0, 94), row.bets[side], [this, index, side] {
                toggle(index, side);
                rows_[index].buttons[side].reveal();
            });
        }
    }

    void toggle(std::size_t leg, std::size_t side) {
        Row& row = rows_[leg];
        if (!row.bets[side].price)
            return;
        // A second tap on the chosen side clears it, and a tap on the other side replaces it, so a
        // leg never adds more than one price to the parlay.
        row.selected = row.selected == side ? std::nullopt : std::optional(side);
        // Both buttons are set each time, so the side that lost the selection is redrawn too.
        for (const std::size_t each : {0U, 1U})
            row.buttons[each].setSelected(row.selected == each);
        updateSlip();
    }

    void updateSlip() {
        std::vector<double> prices;
        for (const Row& row : rows_) {
            if (!row.selected)
                continue;
            if (const auto& price = row.bets[*row.selected].price)
                prices.push_back(*price);
        }
        // With nothing selected the slip collapses, and no odds are computed from an empty list.
        if (prices.empty())
            return betSlip().collapse();
        const double decimal = parlayDecimalOdds(prices);
        // The odds are captured by value, since the slip can ask for returns on a new stake after
        // this method has ended.
        betSlip().raise({.hint = parlayHint(countOf(prices)),
                         .odds = parlayPriceText(decimal),
                         .returns = [decimal](int stake) { return parlayReturnsText(stake, decimal); }});
    }

    std::vector<ParlayLeg> legs_;
    Tab tab_ = Tab::MoneyLine;
    /// Below the tabs.
    Rect area_;
    // Parent of all that the visible tab draws below the tab bar.
    Group page_;
    // One for each leg, rebuilt with the page; selections live only here and go with it.
    std::vector<Row> rows_;
};

} // namespace

void phone_postEntryOverlay(Navigation& navigation) {
    navigation.add<PostEntryOverlay>(screens::postEntryOverlay);
}

} // namespace pikora
