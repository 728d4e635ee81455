// A post-entry screen with prices on its list and the bet slip at its foot.
#pragma once

#include "base/deferred.h"
#include "scripts/offers/betSlip.h"
#include "scripts/offers/postEntryScreen.h"
#include "scripts/offers/priceButton.h"

namespace pikora {

class OddsScreen : public PostEntryScreen {
public:
    using PostEntryScreen::PostEntryScreen;

protected:
    struct Board {
        /// What scrolls.
        Group content;
        /// The part of it that is first on view, below the banner.
        Rect area;
    };

    /// The frame and the banner. Every row of the list can be scrolled clear of the raised slip.
    Board buildBoard(FrameOptions options);
    static void addNoOddsNotice(const Board& board);
    /// Whether the user has left the list where it started.
    bool isListUntouched() const { return list_.offset() == 0 && !list_.isTouched(); }
    /// In front of the board, so it is added last.
    void addBetSlip(Duration collapseTime = 125ms);
    BetSlip& betSlip() { return *betSlip_; }

    /// One of the screen's single bets, of which at most one is on the slip.
    void addBet(Rect frame, const Bet& bet);
    Image clubLogo(const Group& parent, const std::string& clubId, float size) const;
    /// Slides to the pick screen of the contest's kind.
    void editPicks(Duration delay) const;

    void show(Phase phase) override;

private:
    void toggleBet(std::size_t index, const Bet& bet);

    ScrollView list_;
    Deferred<BetSlip> betSlip_;
    std::vector<PriceButton> buttons_;
    std::optional<std::size_t> selected_;
};

} // namespace pikora
