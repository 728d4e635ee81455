/*
 * Cuts the caller's area into a strip for the bar and a body below it, then puts a title and up to
 * two exit controls in the strip.
 */
#include "ui/titleBar.h"

namespace pikora::ui {

TitleBar titleBar(const Group& parent, Rect area, TitleBarOptions options) {
    TitleBar bar{.view = parent.group(), .frame = area.topStrip(titleBarHeight)};
    bar.body = area.below(bar.frame.bottom());
    // The title gets 200 less than the area's width: 440 of 640, for instance.
    const TextStyle style{
        .font = options.font, .size = 36, .color = textColorOn(options.ground), .maxWidth = area.width - 200};
    bar.title = bar.view.text(std::move(options.title), style).at(area.centerX(), bar.leftSlot().y);
    const ExitOptions exit{.touch = options.exitTouch};
    if (options.onBack)
        backArrow(bar.view, options.ground, std::move(options.onBack), exit).at(bar.leftSlot());
    if (options.onClose)
        closeCross(bar.view, options.ground, std::move(options.onClose), exit).at(bar.rightSlot());
    return bar;
}

TitleBar titleBar(const Screen& screen, TitleBarOptions options) {
    // Only the visible part is laid out.
    return titleBar(screen.view(), screen.visible(), std::move(options));
}

} // namespace pikora::ui
