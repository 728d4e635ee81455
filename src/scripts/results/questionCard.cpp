/*
 * Lays out what the question cards have in common: strips between the side margins, and the
 * question's text in the top left corner.
 */
#include "scripts/results/questionCard.h"

#include "ui/style.h"

namespace pikora {

Rect QuestionCard::line(float top, float height) const {
    return Rect{0, top, width, height}.inset(ui::margin, 0);
}

Text QuestionCard::heading(float roomAtRight) const {
    // `roomAtRight` narrows only the width at which the text wraps; its left edge stays at the
    // margin.
    const TextStyle style{.font = ui::font::proximaBold,
                          .size = 29,
                          .color = ui::color::deepBlue,
                          .align = Align::Left,
                          .width = width - 2 * ui::margin - roomAtRight,
                          .maxLines = 4};
    return view.text(question().description, style).anchored(anchor::topLeft).at(ui::margin, 26);
}

} // namespace pikora
