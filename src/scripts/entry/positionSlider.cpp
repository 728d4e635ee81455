/*
 * Turns the scroll offset of a strip into a pick. offsetOf() gives the offset that brings an
 * option to the middle of the frame, and Bands::nearest() goes the other way. Touches and
 * scrolling both lead to Bands::pick(), which moves the highlight, remembers the option and tells
 * the caller. The state they share is made once per slider and lives as long as the listeners that
 * hold it.
 */
#include "scripts/entry/positionSlider.h"

#include "base/lists.h"
#include "engine/scrollView.h"
#include "imageSheets/imageSheets.h"
#include "model/racing.h"
#include "ui/layout.h"
#include "ui/style.h"

#include <cmath>

namespace pikora {
namespace {

/// From one band to the next.
constexpr float pitch = 212;
// Narrower than the pitch by 36, which is the least gap between two labels.
constexpr Size labelSize{176, 56};
constexpr float restingAlpha = 0.45F;
/// The dragging hand stands where an option before the first would.
constexpr int openingMark = -1;

// The opening mark lies at offset 0, option 0 at 212 and option 1 at 424.
float offsetOf(int option) {
    return pitch * static_cast<float>(option - openingMark);
}

Group glyphRow(const Group& parent, const std::vector<std::string>& names, Point center) {
    const imageSheets::Descriptor& descriptor = imageSheets::nascarNumbers();
    // This pointer owns nothing, so letting go of it doesn't delete the descriptor's sheet. The
    // sheet must outlive the sprites.
    const std::shared_ptr<const ImageSheet> sheet(std::shared_ptr<void>(), &descriptor.getSheet());
    const Group label = parent.group();
    std::vector<Object> glyphs;
    for (const std::string& name : names) {
        // A name without a frame in the sheet is drawn as text instead of being dropped.
        if (const auto frame = descriptor.getFrameIndex(name))
            glyphs.emplace_back(label.sprite(sheet, *frame));
        else
            glyphs.emplace_back(label.text(name, {.font = ui::font::industry, .size = 46}));
    }
    ui::row(glyphs, 6, {});
    ui::fitInto(label, Rect::around(center, labelSize));
    return label;
}

/// The strip's listeners share it, and so keep it.
struct Bands {
    PositionSliderOptions options;
    std::vector<Group> labels;

    /// Half way between two bands, the earlier one counts.
    int nearest(float offset) const {
        // Offset 318 is half way between options 0 and 1 and gives 0, while 319 gives 1. Offset 0,
        // the opening mark, is clamped to option 0, so the mark itself can't be picked. There must
        // be at least one label.
        return std::clamp(static_cast<int>(std::ceil(offset / pitch - 0.5F)) + openingMark, 0, countOf(labels) - 1);
    }

    void pick(int option) {
        // The old label is dimmed before the new one is lit, so picking the same option again
        // leaves it lit.
        elementOrEmpty(labels, options.picked).setAlpha(restingAlpha);
        elementOrEmpty(labels, option).setAlpha(1);
        options.picked = option;
        options.onPick(option);
    }
};

} // namespace

void positionSlider(const Group& parent, Rect frame, const std::vector<QuestionOption>& bands,
                    PositionSliderOptions options) {
    if (bands.empty())
        return;
    const auto state = std::make_shared<Bands>(Bands{std::move(options)});
    parent.image("images/contestEnterNASCARBackground@3x.png").setFrame(frame, Fit::Stretch);
    const ScrollView strip = ScrollView::create(parent, frame,
                                                {.axis = Axis::Horizontal,
                                                 .length = offsetOf(countOf(bands) - 1) + frame.width,
                                                 .snap = [state](float rest) { return offsetOf(state->nearest(rest)); },
                                                 .settleTime = 150ms});
    const auto centerOf = [&](int option) { return Point{frame.width / 2 + offsetOf(option), frame.height / 2}; };
    glyphRow(strip.content(), {"Tutorial"}, centerOf(openingMark));
    for (const QuestionOption& band : bands) {
        // Read before the push, the count of labels is the index of the new one.
        const int option = countOf(state->labels);
        state->labels.push_back(glyphRow(strip.content(), bandGlyphs(band.value), centerOf(option))
                                    .setAlpha(option == state->options.picked ? 1 : restingAlpha));
    }
    // Drawn after the strip, so that the labels pass beneath it.
    parent.image("images/contestEnterNASCARForeground@3x.png").setFrame(frame, Fit::Stretch);

    // Done before the listeners are attached, so opening the page doesn't itself make a pick.
    strip.scrollTo(offsetOf(state->options.picked.value_or(openingMark)));
    // A touch picks even if the strip doesn't move. On an untouched strip at the opening mark,
    // that is option 0.
    strip.onTouchDown([state, strip] {
        state->options.onTouchDown();
        state->pick(state->nearest(strip.offset()));
    });
    strip.onScroll([state](float offset) {
        // Scrolling reports a band only when it changes, not at each step of the movement.
        if (const int option = state->nearest(offset); option != state->options.picked)
            state->pick(option);
    });
}

} // namespace pikora
