// What the three prize-check overlays share: the way out, the link to the rules, and the light sheet of two of them.
#pragma once

#include "core/screen.h"
#include "model/contest.h"

namespace pikora {

struct PrizeCheckOptions {
    /// The analytics action of the close cross; empty for none.
    std::string exitAction;
    /// A card of art over the dimmed scene has its cross in its own corner.
    std::optional<Rect> card;
};

class PrizeCheck : public Screen {
public:
    explicit PrizeCheck(const ScreenContext& context);

protected:
    /// An empty contest when none is current.
    const Contest& contest() const { return *contest_; }

    /// Lays the lined ground and, at its foot, the grey panel with `rules` under "SCORING RULES". Answers the room
    /// that is left above the panel.
    Rect buildSheet(const Group& rules) const;
    /// Called last, so that the cross and the link lie in front.
    void buildControls(PrizeCheckOptions options) const;

private:
    void show(Phase phase) override;
    void hide(Phase phase) override;

    ContestPtr contest_;
};

} // namespace pikora
