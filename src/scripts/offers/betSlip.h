// The panel at the foot of the odds screens, which shows what the selected price would return on a chosen amount.
//
// It places no bet: its button opens the sportsbook by a link that is the same whatever is selected.
#pragma once

#include "core/screen.h"
#include "model/betting.h"
#include "ui/buttons.h"

namespace pikora {

/// Opens the sportsbook from a screen that shows prices.
void openBetting(App& app);

/// "PLACE BET ON" and the sportsbook's logo, centred on its own origin.
Group placeBetButton(const Group& parent, ui::Action action);

/// Its handlers point back at it, so it is a member of its screen and stays where it is.
class BetSlip {
public:
    static constexpr float collapsedHeight = 120;
    static constexpr float raisedHeight = 336;

    struct Selection {
        std::string hint;
        std::string odds;
        /// What a stake of that many dollars returns.
        std::function<std::string(int)> returns;
    };

    /// Collapsed, in front of all that the screen shows so far.
    BetSlip(const Screen& screen, Duration collapseTime);
    BetSlip(const BetSlip&) = delete;
    BetSlip& operator=(const BetSlip&) = delete;

    void raise(Selection selection);
    /// Keeps the amount for the next selection.
    void collapse();

private:
    void addAmountStrip(Point center);
    void dragStrip(const Touch& touch);
    void showReturns() const;

    Duration collapseTime_;
    float bottom_;
    Group panel_;
    Text hint_;
    Text odds_;
    Text returns_;
    Group strip_;
    float dragOrigin_ = 0;
    int amount_ = defaultBetAmount;
    std::function<std::string(int)> returnsFor_;
};

} // namespace pikora
