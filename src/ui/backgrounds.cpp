#include "ui/backgrounds.h"

namespace pikora::ui {

Shape background(const Screen& screen, Paint fill) {
    return screen.view().rect(screen.visible(), fill);
}

Group navyPanel(const Group& parent, Rect frame) {
    const Group panel = parent.group();
    // Navy stands in while the picture is missing; once it is drawn, it hides everything behind it.
    panel.rect(frame, color::navy);
    panel.image("images/signupBackgroundOverlay.png").setFrame(frame, Fit::Cover);
    return panel;
}

Group navyBackground(const Screen& screen) {
    return navyPanel(screen.view(), screen.visible());
}

Shape dim(const Screen& screen, float opacity) {
    return screen.backdrop().rect(screen.visible(), Color::black().withAlpha(opacity));
}

Shape divider(const Group& parent, float left, float right, float y, Color color) {
    return parent.rect(Rect::between(left, y - 1, right, y + 1), color);
}

} // namespace pikora::ui
