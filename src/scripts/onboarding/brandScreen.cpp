/*
 * Builds the parts that the brand account's screens share. A screen asks for a header and for
 * entry boxes while it is being built, and keeps the handles it gets; taps and typing then run
 * through the handlers set here. The remaining methods lead out of the screen, to support or back
 * to the carousel.
 */
#include "scripts/onboarding/brandScreen.h"

#include "core/app.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "engine/stage.h"

namespace pikora {

BrandScreen::Header BrandScreen::addHeader(std::string title, const ui::Action& onBack, BackStyle style) const {
    const Rect screen = visible();
    const auto bar = ui::titleBar(*this, {.title = std::move(title), .ground = ui::Ground::Dark});
    const Group back = view().group();
    back.tapArea({screen.x, screen.y, screen.width * 0.35F, screen.height * 0.1F}).onTap(onBack);
    if (style == BackStyle::Chevron) {
        ui::backArrow(back, ui::Ground::Dark, onBack).at(bar.leftSlot());
    } else {
        // The negative x scale mirrors the arrow, so one picture serves for the other direction.
        ui::iconButton(back, "images/iconArrow@2x.png", 28, primaryRedColor, onBack)
            .setScale(-1, 1)
            .at(bar.leftSlot() - Point{12, 0});
        ui::textButton(back, "Back", onBack, {.color = primaryRedColor, .align = Align::Left})
            .at(bar.leftSlot() + Point{8, 0});
    }
    return {back, bar.body};
}

EntryBox BrandScreen::addEntryBox(const Group& parent, EntryBoxOptions options) const {
    // Centred on the origin, the box runs from -268 to 268, which puts the field between -182 and
    // 244.
    constexpr Rect box = Rect::around({}, {brandFormWidth, 88});
    const Group view = parent.group();
    const Shape plate = view.roundedRect(box, 20, ui::color::white);
    view.image(options.icon).setSize({38, 38}).setTint(ui::color::blue).setX(box.left() + 46);
    const TextField field =
        TextField::create(view, Rect::between(box.left() + 86, box.top() + 8, box.right() - 24, box.bottom() - 8),
                          {.style = {.size = 32, .color = Color::black(), .align = Align::Left},
                           .placeholder = options.placeholder,
                           .secure = options.secure});
    // Taps beside the field, such as near the icon, start the editing too.
    plate.onTap([field] { field.focus(); });
    // The handler holds its own copy of the options, so moving the placeholder out at the end does
    // not touch it.
    field.onInput([field, options, &stage = app().stage](const FieldEvent& event) {
        if (event.phase == FieldEvent::Phase::Submitted) {
            stage.clearFocus();
        } else if (event.phase != FieldEvent::Phase::Editing) {
            if (options.onFocus)
                options.onFocus(event.phase);
        } else if (options.rewrites && !event.text.empty()) {
            // For "abc" the field is set to "ab" and then to "abc", so the second call is a real
            // change. Empty text is kept out because size() - 1 would wrap around.
            field.setText(std::string(firstBytes(event.text, event.text.size() - 1))).setText(event.text);
        }
    });
    return {view, field, std::move(options.placeholder)};
}

bool BrandScreen::isIosDevice() const {
    return app().device.model.starts_with("iP") && !app().device.isSimulator;
}

void BrandScreen::openSupport(const std::string& address) const {
    app().links.openURL(address.empty() ? app().settings.supportPageUrl : address);
}

void BrandScreen::backToCarousel() const {
    app().stage.clearFocus();
    navigation().gotoScene(screens::primary, {Effect::SlideRight});
}

} // namespace pikora
