/*
 * Draws one bar for each introduction step into a new group, the current one opaque and the others
 * at half alpha.
 */
#include "scripts/rewards/stepBars.h"

#include "ui/style.h"

namespace pikora {

Group stepBars(const Group& parent, Rect area, int step, Color color) {
    constexpr float thickness = 6;
    constexpr float halfGap = 5;
    const Group bars = parent.group();
    // Every bar gives up 5 units at either side, so the row starts 5 units early: the outer bars
    // end at the margin and neighbours stand 10 apart.
    const Rect row = area.inset(ui::margin - halfGap, ui::margin).topStrip(thickness);
    for (int index = 0; index < introductionSteps; ++index) {
        bars.roundedRect(row.column(index, introductionSteps).inset(halfGap, 0), thickness / 2, color)
            .setAlpha(index + 1 == step ? 1 : 0.5F);
    }
    return bars;
}

} // namespace pikora
