/*
 * Builds pills, tinted pictures and plain words that can be pressed, as handles that the caller
 * goes on to place. A PillButton is a pressable group holding a plate and a label, and
 * setAvailable() changes their looks together with the group's enabled state. The cross and the
 * arrow are built by iconButton() and then put their own touch area in place of its finger-sized
 * one.
 */
#include "ui/buttons.h"

namespace pikora::ui {
namespace {

/// A way out of a screen should be hard to miss.
constexpr Size exitTouchSize{140, 110};

} // namespace

PillButton::PillButton(const Group& parent, std::string label, Action action, PillOptions options)
    : fill_(options.fill), unavailableAlpha_(options.unavailableAlpha) {
    // The handler sits on the group, which becomes this handle itself, so plate and label answer a
    // press as one.
    const Group view = parent.group().onPress(std::move(action));
    ObjectBase::operator=(view);
    plate_ = view.image("images/Large Button@3x.png").setSize(options.size, Fit::Pill).setTint(fill_);
    // By default the letters get 84 * 0.42 = 35.28, and the label may be 440 - 42 = 398 wide,
    // which keeps it off the round ends.
    label_ = view.text(std::move(label), {.font = options.font,
                                          .size = options.fontSize > 0 ? options.fontSize : options.size.height * 0.42F,
                                          .color = options.labelColor,
                                          .maxWidth = options.size.width - options.size.height / 2});
}

PillButton PillButton::setLabel(std::string label) const {
    label_.setText(std::move(label));
    return *this;
}

PillButton PillButton::setAvailable(bool available) const {
    // Without an opacity in the options the plate falls to 0.6 and the label to 0.85.
    plate_.setTint(available ? fill_ : color::slate).setAlpha(available ? 1 : unavailableAlpha_.value_or(0.6F));
    label_.setAlpha(available ? 1 : unavailableAlpha_.value_or(0.85F));
    return setEnabled(available);
}

Text textButton(const Group& parent, std::string label, Action action, TextStyle style) {
    const Text button = parent.text(std::move(label), std::move(style));
    return button.setTouchSize({button.width() + 2 * margin, 64}).onPress(std::move(action));
}

Image iconButton(const Group& parent, const File& picture, float size, Color tint, Action action) {
    return parent.image(picture)
        .setSize({size, size})
        .setTint(tint)
        .setTouchSize(fingerSize)
        .onPress(std::move(action));
}

Image closeCross(const Group& parent, Ground ground, Action action, ExitOptions options) {
    return iconButton(parent, "images/Close@3x.png", 28, textColorOn(ground), std::move(action))
        .setTouchSize(options.touch.value_or(exitTouchSize));
}

Image backArrow(const Group& parent, Ground ground, Action action, ExitOptions options) {
    return iconButton(parent, "images/iconArrow@3x.png", 34, textColorOn(ground), std::move(action))
        .setScale(-1, 1)
        .setTouchSize(options.touch.value_or(exitTouchSize));
}

} // namespace pikora::ui
