// What the breakdowns of a contest share: the title, the user's standing, the row of a score, and the way back.
#pragma once

#include "core/screen.h"
#include "model/breakdown.h"
#include "ui/style.h"

namespace pikora {

class BreakdownFrame : public Screen {
public:
    explicit BreakdownFrame(const ScreenContext& context);

protected:
    static constexpr float summaryHeight = 204;
    static constexpr float rowHeight = 84;

    void show(Phase phase) override;
    void hide(Phase phase) override;

    /// An empty contest if there is no current one.
    const Contest& contest() const { return *contest_; }
    /// Null without an entry. The next poll replaces it.
    const EntrySlip* entry() const;
    /// The rows from `bestScore` down to 0; without a live record none has entries.
    std::vector<BreakdownRow> rowsUpTo(std::int64_t bestScore, std::optional<std::int64_t> usersScore) const;

    /// The ground and the title bar. Answers the rest of the screen.
    Rect createTitle(const char* font = ui::font::oswaldMedium);
    /// Percentile, position and winnings, side by side.
    void createSummary(const Group& parent, Rect frame) const;
    /// Answers the score's text, which ends at `frame`'s right margin.
    Text createRow(const Group& parent, Rect frame, const BreakdownRow& row, bool showsBar = true) const;

private:
    ScreenName opener() const;

    ContestPtr contest_;
};

} // namespace pikora
