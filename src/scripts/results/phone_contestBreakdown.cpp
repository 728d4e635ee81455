// How all entries of the current contest are spread over the numbers of right answers, and who shares the prize.
#include "base/lists.h"
#include "base/text.h"
#include "core/screens.h"
#include "engine/scrollView.h"
#include "scripts/results/breakdownFrame.h"
#include "scripts/results/resultPieces.h"

namespace pikora {
namespace {

constexpr float captionHeight = 68;
constexpr float lowestPitch = 76;
constexpr float tallestPitch = 132;

// Lays the page out from the bottom up: the summary has a fixed height, the caption sits on it,
// and the rows get what is left under the title.
class ContestBreakdown final : public BreakdownFrame {
public:
    using BreakdownFrame::BreakdownFrame;

private:
    void create() override {
        // Without an entry the contest's questions give the number of answers, so the page also
        // works for a user who did not take part.
        const int answers = entry() ? countOf(entry()->answers) : countOf(contest().questions);
        std::vector<BreakdownRow> rows = rowsUpTo(answers, {});
        // Rows are marked before anything is drawn, because both createRows and prizeCaption read
        // them.
        markRowOfRank(rows, entry() ? rankOf(*entry()) : std::nullopt);

        const Rect body = createTitle(ui::font::proxima);
        const Rect summary = body.bottomStrip(summaryHeight).moved(0, -ui::margin);
        const Rect caption = body.above(summary.top()).bottomStrip(captionHeight);
        createRows(body.above(caption.top()), rows, answers);
        captionedRule(view(), caption.inset(ui::margin, 0), prizeCaption(rows));
        createSummary(view(), summary);
    }

    /// The rows share the frame, and scroll only when they are too many for it.
    void createRows(Rect frame, const std::vector<BreakdownRow>& rows, int answers) const {
        const Group list = ScrollView::create(view(), frame, {.bounces = false}).content();
        // In a frame 900 high, 6 rows would get 150 each and are held at 132, 10 rows get 90, and
        // 20 rows would get 45, so they take 76 each and the list of 1520 scrolls.
        const float pitch = std::clamp(frame.height / static_cast<float>(rows.size()), lowestPitch, tallestPitch);
        Rect next{0, 0, frame.width, pitch};
        for (const BreakdownRow& row : rows) {
            const Text score = createRow(list, next, row, row.count > 0);
            // Takes the place at the right edge where createRow put the score, so it has to read
            // score.right() before the score is moved to its left.
            const Text outOf =
                list.text(concat(" of ", answers),
                          {.font = ui::font::oswald, .size = 22, .color = ui::color::slate, .align = Align::Right})
                    .at(score.right(), score.y() + 4);
            score.setX(outOf.left());
            next.y += pitch;
        }
    }

    void show(Phase phase) override {
        BreakdownFrame::show(phase);
        if (phase != Phase::Did)
            return;
        // Waits for the second phase, as the scene being left may still be on screen during the
        // first.
        navigation().removeScene(screens::results);
        navigation().removeScene(screens::resultsNASCAR);
    }
};

} // namespace

void phone_contestBreakdown(Navigation& navigation) {
    navigation.add<ContestBreakdown>(screens::contestBreakdown);
}

} // namespace pikora
