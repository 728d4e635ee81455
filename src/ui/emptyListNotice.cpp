/*
 * Places a tinted icon on a disc above the middle of a list, and a sentence below it on the same
 * centre line.
 */
#include "ui/emptyListNotice.h"

#include "ui/style.h"

namespace pikora::ui {

Point emptyListIcon(const Group& content, Size list, const File& icon) {
    // A list of 750 by 1000 gives (375, 360), and the sentence then starts at 480.
    const Point center{list.width / 2, list.height * 0.36F};
    content.circle(center, 88, color::band);
    content.image(icon).setSize({96, 96}).setTint(color::mist).at(center);
    return center;
}

void emptyListNotice(const Group& content, Size list, const File& icon, std::string text) {
    const Point center = emptyListIcon(content, list, icon);
    content.text(std::move(text), {.size = 30, .color = color::slate, .width = list.width - 2 * margin})
        .anchored(anchor::top)
        .at(center + Point{0, 120});
}

} // namespace pikora::ui
