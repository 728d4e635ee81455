// Lists the prizes of a sweepstakes and tells how its entry tokens are earned.
#include "base/text.h"
#include "core/screens.h"
#include "engine/scrollView.h"
#include "model/format.h"
#include "scripts/entry/prizeCheck.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

// The pitch of the prize rows. The first row stands only 64 under the headings, and each divider
// lies half a pitch above the row that follows it.
constexpr float rowHeight = 80;

// Built at its own origin and not yet placed: buildSheet() needs its height to size the panel, and
// then moves it there as one piece.
Group tokenRule(const Group& parent) {
    const Group rule = parent.group();
    const Group token = rule.group();
    const Rect pair = row({token.image("images/prizeTokenAmount1@3x.png").scaleToHeight(60),
                           token.image("images/prizeSweepstakesTokenIcon@3x.png").scaleToHeight(64)},
                          8, {});
    // The token is laid out here while it holds only its two pictures, so the caption added next
    // has no part in the spacing. `pair` is in the token's own units and stays right after the
    // token has moved.
    row({rule.text("CORRECT ANSWER   =", {.font = font::oswald, .size = 36, .color = color::ink}), token}, 28, {});
    token.text("Entry Token", {.size = 22, .color = color::ink}).at(pair.centerX(), pair.bottom() + 18);
    rule.text("Must have one correct answer to enter Sweepstakes.", {.size = 22, .color = color::slate}).at(0, 98);
    return rule;
}

void addTiers(const Group& parent, Rect frame, std::span<const Payout> tiers) {
    const Group list = ScrollView::create(parent, frame, {.endMargin = margin}).content();
    // Columns stand 0.3 of the width apart and a cell may take 0.29, so neighbours don't meet. In
    // a frame 600 wide they stand at 120, 300 and 480, with cells of at most 174.
    const auto addCell = [&](float share, float y, std::string text, TextStyle style) {
        style.maxWidth = frame.width * 0.29F;
        list.text(std::move(text), std::move(style)).at(frame.width * share, y);
    };
    const TextStyle head{.font = font::oswald, .size = 24, .color = color::slate};
    const TextStyle plain{.font = font::oswald, .size = 32, .color = color::ink};
    float y = 24;
    addCell(0.2F, y, "PRIZE", head);
    addCell(0.5F, y, "TOTAL PRIZES", head);
    addCell(0.8F, y, "# OF WINNERS", head);

    int rank = 0;
    for (const Payout& tier : tiers) {
        // Drawn while `y` is still that of the row before, so the line falls half way to the next
        // one. No line goes between the headings and the first row.
        if (rank > 0)
            divider(list, 2 * margin, frame.width - 2 * margin, y + rowHeight / 2);
        // With the headings at 24, the rows fall at 88, 168, 248 and so on, and the first divider
        // at 128.
        y += rank > 0 ? rowHeight : 64;
        // The place comes from the order of `tiers`, which isn't sorted here. `rank` goes up only
        // now, because the two tests above still need to know whether this is the first row.
        addCell(0.2F, y, ordinalText(++rank), plain);
        addCell(0.5F, y, dollarText(tier.payoutAmount), {.font = font::industry, .size = 34, .color = color::deepBlue});
        addCell(0.8F, y, concat(tier.count), plain);
    }
}

class PrizeOverlaySweepstakes final : public PrizeCheck {
public:
    using PrizeCheck::PrizeCheck;

private:
    void create() override {
        // The rule must exist before the sheet, which is built around its height. All that follows
        // is fitted into the room left above the panel.
        const Rect room = buildSheet(tokenRule(view()));
        Column column({room.centerX(), room.top() + 36});
        column.add(view().image("images/prizeSweepstakesHeader@3x.png").scaleToHeight(room.height * 0.23F));
        column.add(view().text(
            "$" + comma_value(totalPrizes(contest())),
            {.font = font::industry, .size = 120, .color = color::deepBlue, .maxWidth = room.width - 2 * margin}));
        column.add(view().text("TOTAL PRIZES", {.font = font::proximaBold, .size = 32, .color = color::ink}), -10);
        // The list gets what the column leaves over, so a taller header or total shortens the
        // list, which then scrolls.
        addTiers(view(), room.below(column.bottom() + 24), contest().criteriaPayouts);
        buildControls({.exitAction = "prizeCheckSweepstakesExit"});
    }
};

} // namespace

void phone_prizeOverlaySweepstakes(Navigation& navigation) {
    navigation.add<PrizeOverlaySweepstakes>(screens::prizeOverlaySweepstakes);
}

} // namespace pikora
