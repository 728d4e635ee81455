// Explains the point spread, the money line and the total of one game. Where the sportsbook may be offered, each
// bet can be put on a slip.
#pragma once

#include "core/params/insights.h"
#include "core/screen.h"
#include "engine/scrollView.h"
#include "model/insights.h"
#include "scripts/offers/insightsSlip.h"
#include "scripts/offers/priceButton.h"
#include "ui/layout.h"

namespace pikora {

enum class Betting { Offered, NotOffered };

class InsightsScreen : public ScreenWith<InsightsParams> {
public:
    InsightsScreen(const ScreenContext& context, Betting betting) : ScreenWith(context), betting_(betting) {}

private:
    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

    InsightsGame readGame() const;
    Rect buildHeader() const;
    Group matchup(const Group& parent) const;
    void addHeading(const char* title, const std::string& explainer);
    void addColumns(const Group& left, const Group& right);
    void addTotal();

    Group spreadCell(int column);
    Group moneyLineCell(int column);
    Group betCell(const std::optional<BetInsight>& insight, const char* missing);
    void togglePick(int index, const Bet& bet, const Group& cell);

    Betting betting_;
    InsightsGame game_;
    ScrollView list_;
    ui::Column column_{Point{}};
    std::vector<PriceButton> buttons_;
    std::optional<int> picked_;
    InsightsSlip slip_;
};

} // namespace pikora
