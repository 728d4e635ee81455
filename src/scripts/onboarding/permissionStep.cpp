/*
 * Draws a permission step from top to bottom: picture, title, message, then the buttons in a foot
 * of fixed height. The step is taken by value so that its texts and actions can be moved into the
 * controls.
 */
#include "scripts/onboarding/permissionStep.h"

#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {

PermissionStepAreas drawPermissionStep(const Screen& screen, PermissionStep step) {
    const Group view = screen.view();
    const Rect whole = screen.visible();
    const Rect picture = whole.topStrip(step.pictureHeight);
    // The buttons hang on this strip, not on the text: their centres lie about 48 and 129 below
    // its top.
    const Rect foot = whole.bottomStrip(170);

    ui::background(screen);
    view.image(step.picture).setFrame(picture, Fit::Cover);

    ui::Column words({whole.centerX(), picture.bottom()});
    words.add(view.text(std::move(step.title), {.font = ui::font::oswald, .size = 50, .color = ui::color::deepBlue}),
              whole.height * 0.035F);
    words.add(
        view.text(std::move(step.message), {.color = ui::color::ink, .width = step.messageWidth, .lineSpacing = 1.1F}),
        16);

    ui::PillButton(view, std::move(step.buttonLabel), std::move(step.onAccept), {.size = {512, 88}, .fontSize = 36})
        .at(foot.at(0.5, 0.28F));
    if (step.onSkip)
        ui::textButton(view, "Skip", std::move(step.onSkip)).at(foot.at(0.5, 0.76F));
    // What the message leaves free above the foot, so a longer message makes it smaller.
    return {.picture = picture, .belowMessage = whole.below(words.bottom()).above(foot.top())};
}

} // namespace pikora
