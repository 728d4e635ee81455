// How all entries of the current contest are spread over the scores, and where the user stands among them.
#include "base/text.h"
#include "core/applicationData.h"
#include "engine/scrollView.h"
#include "scripts/results/breakdownFrame.h"
#include "scripts/results/resultPieces.h"
#include "ui/personRow.h"

namespace pikora {
namespace {

class ContestBreakdownPoints final : public BreakdownFrame {
public:
    using BreakdownFrame::BreakdownFrame;

private:
    void create() override {
        // Worked out once and used for both the list and the pinned row, so that the marked score
        // and the user's figure agree. It is empty if the user has no entry.
        const auto points = entry() ? std::optional(entryPoints(*entry(), contest())) : std::nullopt;

        const Rect body = createTitle();
        const Rect summary = body.topStrip(summaryHeight);
        createSummary(view(), summary);
        // The pinned row is given the whole body and lies at its bottom, so the list has to end
        // that much higher or its last rows would be covered.
        createList(body.below(summary.bottom() + 8).above(body.bottom() - ui::pinnedRowHeight),
                   points ? rowsUpTo(points->possible, points->earned) : rowsUpTo(possiblePoints(contest()), {}));

        // No rank is given, only the note "You". A missing name becomes empty text, and a missing
        // entry shows a dash, not 0.
        const ui::RankedPerson user{.person = {.name = data().userName.value_or("")},
                                    .isUser = true,
                                    .note = "You",
                                    .figure = points ? concat(points->earned) : "-"};
        ui::pinnedRow(app(), view(), body, user,
                      {.shadow = "images/breakdownShadow@3x.png", .ring = "images/phoneCircle@3x.png"});
    }

    void createList(Rect frame, const std::vector<BreakdownRow>& rows) const {
        const Group list = ScrollView::create(view(), frame, {.endMargin = 24}).content();
        const Rect heading{0, 0, frame.width, 60};
        captionedRule(list, heading.inset(ui::margin, 0), "POINT ANALYSIS");
        // Starts under the heading, which is part of the scrolled content and moves away with the
        // rows.
        Rect next{0, heading.bottom(), frame.width, rowHeight};
        for (const BreakdownRow& row : rows) {
            createRow(list, next, row);
            next.y += rowHeight;
        }
    }
};

} // namespace

void phone_contestBreakdownPoints(Navigation& navigation) {
    navigation.add<ContestBreakdownPoints>(screens::contestBreakdownPoints);
}

} // namespace pikora
