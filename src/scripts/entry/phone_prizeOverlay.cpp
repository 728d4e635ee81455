// Tells what the current contest pays and how it scores.
#include "base/lists.h"
#include "core/screens.h"
#include "model/format.h"
#include "model/scoringRules.h"
#include "scripts/entry/prizeCheck.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

// Serves both as the limit for the amounts and as the length of the divider between the prizes.
constexpr float blockWidth = 540;
constexpr const char* splitNote = "Prize is split amongst those who\n picked the most correct";
constexpr const char* bonusNote =
    "2-part selection bonus points are awarded\nonly if you have successfully chosen the correct team";

// What one prize block shows. The defaults suit the common case: a dollar sign, and the smaller
// size for a sheet with two prizes.
struct Prize {
    std::string title;
    std::string amount;
    std::string note;
    bool hasDollarSign = true;
    /// For a prize that has the sheet to itself.
    bool large = false;
};

Group prizeBlock(const Group& parent, const Prize& prize) {
    const Group block = parent.group();
    const float size = prize.large ? 136 : 90;
    // The icon and the amount form a group of their own, so that the column below can place them
    // as one item.
    const Group figure = block.group();
    // Half the font size is taken off the width: a large amount may be 540 - 68 = 472 wide, a
    // smaller one 540 - 45 = 495.
    const Text amount =
        figure.text(prize.amount,
                    {.font = font::oswald, .size = size, .color = color::deepBlue, .maxWidth = blockWidth - size / 2});
    if (prize.hasDollarSign)
        row({figure.image("images/prizeOverlayDollarIcon@3x.png").scaleToHeight(size * 0.78F), amount}, 12, {});

    // The order of the add calls sets the order on the sheet, so the title comes above the figure
    // although the figure was made first.
    Column column({0, 0});
    column.add(
        block.text(prize.title, {.font = font::proximaBold, .size = prize.large ? 46.F : 35.F, .color = color::ink}));
    column.add(figure);
    column.add(block.text(prize.note, {.size = prize.large ? 34.F : 26.F, .color = color::slate}));
    return block;
}

// The label and the points are separate texts because just the points are bold.
Group ruleLine(const Group& parent, const char* label, const char* points) {
    const Group line = parent.group();
    row({line.text(label, {.size = 27, .color = color::ink}),
         line.text(points, {.font = font::proximaBold, .size = 27, .color = color::ink})},
        2, {});
    return line;
}

// Builds the scoring text from top to bottom. The points line comes first for each layout; what
// follows depends on rules.layout, and the simpler layouts return early.
Group ruleLines(const Group& parent, const ScoringRules& rules) {
    const Group lines = parent.group();
    Column column({0, 0});
    const auto addHeader = [&](const std::string& text) {
        column.add(lines.text(text, {.font = font::proximaBold, .size = 22, .color = color::blue}), 16);
    };
    const auto addTwoPartLines = [&](float gapAbove) {
        column.add(ruleLine(lines, "Correct Team = ", "3pts"), gapAbove);
        column.add(ruleLine(lines, "Bonus Selection = ", "2pts"), 4);
    };
    const auto addFootnote = [&] { column.add(lines.text(bonusNote, {.size = 21, .color = color::slate}), 14); };

    column.add(lines.text(rules.pointsLine, {.size = 26, .color = color::slate}));
    // These two layouts score each question alike, so a single line explains them.
    if (rules.layout == PrizeLayout::FreeForm || rules.layout == PrizeLayout::Race) {
        column.add(ruleLine(lines, "Correct Answer = ", "1 pt"), 24);
        return lines;
    }
    // This layout needs no section headers: the two-part lines and the footnote say it all.
    if (rules.layout == PrizeLayout::Classic) {
        addTwoPartLines(20);
        addFootnote();
        return lines;
    }
    // An empty header means that there is no one-point section, so its line is left out too.
    if (!rules.onePointHeader.empty()) {
        addHeader(rules.onePointHeader);
        column.add(ruleLine(lines, "Correct Answer = ", "1pt"), 2);
    }
    addFootnote();
    addHeader(rules.twoPartHeader);
    addTwoPartLines(2);
    return lines;
}

// The sheet is built around the scoring lines, and buildSheet returns the room that remains for
// the prizes. They are made in their natural size and then fitted into it, so a contest with one
// prize and one with two need no separate layouts.
class PrizeOverlay final : public PrizeCheck {
public:
    using PrizeCheck::PrizeCheck;

private:
    void create() override {
        const ScoringRules rules = scoringRules(contest());
        const Rect room = buildSheet(ruleLines(view(), rules));
        fitInto(prizes(rules.layout), room.inset(margin));
        buildControls({.exitAction = "prizeCheckExit"});
    }

    /// A prize that the contest does not name is left out.
    Group prizes(PrizeLayout layout) const {
        const bool mystery = contest().nonLegalXSellType == "MYSTERY";
        const bool guaranteedOnly = layout == PrizeLayout::FreeForm;
        // Null either because the free-form layout has no jackpot or because the contest lists no
        // such payout. The code below tests the pointer and need not know which.
        const Payout* jackpot = guaranteedOnly ? nullptr : elementAt(contest().criteriaPayouts, 0);
        const Payout* guaranteed = elementAt(contest().rankedPayouts.payout, 0);

        const Group blocks = view().group();
        Column column({0, 0});
        // The trophy shrinks to 160 when both prizes are shown and takes 260 otherwise.
        column.add(blocks.image("images/trophy@3x.png").scaleToHeight(jackpot && guaranteed ? 160 : 260));
        if (jackpot) {
            // A mystery jackpot shows a question mark in place of the amount, and then has no
            // dollar sign either.
            column.add(prizeBlock(blocks, {.title = "JACKPOT PRIZE",
                                           .amount = mystery ? "?" : amountText(jackpot->payoutAmount),
                                           .note = "Predict all six to win!",
                                           .hasDollarSign = !mystery}),
                       16);
        }
        if (!guaranteedOnly)
            column.add(divider(blocks, 0, blockWidth, 0), 26);
        if (guaranteed) {
            // In the free-form layout this is the sole prize, so it is set large. The dollar sign
            // is dropped just for a mystery prize in that layout; beside a jackpot it stays.
            column.add(prizeBlock(blocks, {.title = "GUARANTEED PRIZE",
                                           .amount = amountText(guaranteed->payoutAmount),
                                           .note = splitNote,
                                           .hasDollarSign = !(mystery && guaranteedOnly),
                                           .large = guaranteedOnly}),
                       26);
        }
        return blocks;
    }
};

} // namespace

void phone_prizeOverlay(Navigation& navigation) {
    navigation.add<PrizeOverlay>(screens::prizeOverlay);
}

} // namespace pikora
