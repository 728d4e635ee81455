/*
 * Builds a strip of equally wide tabs and slides its underline to the chosen one. The constructor
 * draws everything into a new group, and a tap calls select() and then onSelect, if there is one.
 * select() can be const, and works from a copy of Tabs, because it changes the scene through
 * handles.
 */
#include "ui/tabs.h"

#include "base/lists.h"

namespace pikora::ui {

Tabs Tabs::create(const Group& parent, Rect area, const TabsOptions& options) {
    return {parent, area, options};
}

Tabs::Tabs(const Group& parent, Rect area, const TabsOptions& options) {
    const Group view = parent.group();
    ObjectBase::operator=(view);
    const Rect bar = area.topStrip(barHeight);
    const int count = countOf(options.labels);
    if (options.ground == Ground::Light)
        view.rect(bar.bottomStrip(2), color::hairline);
    underline_ = view.rect(bar.column(options.selected, count).bottomStrip(5), color::blue);
    for (const std::string& label : options.labels) {
        const Rect tab = bar.column(countOf(labels_), count);
        labels_.push_back(view.text(label, {.font = font::oswald, .size = options.fontSize, .maxWidth = tab.width - 24})
                              .at(tab.center()));
    }
    // Needs a pass of its own: each handler keeps a copy of *this, which must already hold all the
    // labels and the underline.
    for (int index = 0; index < count; ++index) {
        view.tapArea(bar.column(index, count)).onTap([tabs = *this, index, onSelect = options.onSelect] {
            tabs.select(index);
            if (onSelect)
                onSelect(index);
        });
    }
    select(options.selected);
}

void Tabs::select(int index) const {
    // When the index has no label, all the labels turn slate and the underline stays where it was.
    const Text* chosen = elementAt(labels_, index);
    for (const Text& label : labels_)
        label.setColor(&label == chosen ? color::blue : color::slate);
    if (chosen)
        underline_.animate({.time = 180ms, .easing = Easing::OutCubic, .x = chosen->x()});
}

} // namespace pikora::ui
