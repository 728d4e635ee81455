/*
 * Positions things by their measured frames, whatever origin they were made with. Fitting, rows
 * and columns all hand the final move to place(), while fittedText() settles the type size first
 * by drawing and measuring. Scaling has to come before placing, because it changes the frame that
 * the move is worked out from.
 */
#include "ui/layout.h"

namespace pikora::ui {
namespace {

float shareOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

} // namespace

void place(const ObjectBase& object, Point anchor, Point position) {
    // Shifts the object by the distance between the target and where the anchor lies now, so an
    // off-centre origin does not matter.
    Object(object).at(object.position() + position - object.frame().at(anchor.x, anchor.y));
}

void fitInto(const ObjectBase& object, Rect area) {
    // An empty frame would mean dividing by zero, so it is only moved. The 1 in the minimum keeps
    // small objects from growing.
    if (!object.frame().empty())
        Object(object).scaleBy(std::min({1.F, area.width / object.width(), area.height / object.height()}));
    place(object, anchor::center, area.center());
}

Text fittedText(const Group& parent, const std::string& text, TextStyle style, Rect area) {
    constexpr float smallestSize = 21;
    constexpr float lineHeight = 1.25F;
    style.width = area.width;
    for (; style.size > smallestSize; style.size *= 0.88F) {
        const Text attempt = parent.text(text, style);
        if (attempt.height() <= area.height)
            return attempt.at(area.center());
        // A rejected attempt is already part of the parent and would stay there beneath the next
        // one.
        attempt.remove();
    }
    // The loop can end below the smallest size: 24 gives 21.12, then 18.59. In an area 100 high
    // that last size allows 100 / 23.2, so 4 lines, and never fewer than one.
    style.maxLines = std::max(static_cast<int>(area.height / (style.size * lineHeight)), 1);
    return parent.text(text, style).at(area.center());
}

Rect row(std::span<const Object> objects, float gap, Point position, Align align) {
    // Starting at minus one gap leaves gaps only between objects: widths 100 and 50 with a gap of
    // 10 make 160. An object without width is placed but takes neither room nor gap.
    float width = -gap;
    for (const Object& object : objects)
        width += object.width() > 0 ? object.width() + gap : 0;
    Rect frame;
    float left = position.x - width * shareOf(align);
    for (const Object& object : objects) {
        place(object, anchor::left, {left, position.y});
        left += object.width() > 0 ? object.width() + gap : 0;
        frame = frame.united(object.frame());
    }
    return frame;
}

Rect row(std::initializer_list<Object> objects, float gap, Point position, Align align) {
    return row(std::span(objects), gap, position, align);
}

// The object hangs by its top edge from the running position, which then moves down by its height
// to be ready for the next one.
void Column::stack(const ObjectBase& object, float gapAbove) {
    skip(gapAbove);
    place(object, {shareOf(align_), 0}, next_);
    skip(object.height());
}

} // namespace pikora::ui
