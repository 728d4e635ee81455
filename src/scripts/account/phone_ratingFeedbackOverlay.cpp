// Takes a few words from a user who is not enjoying the game. Despite its name it is a scene.
#include "base/text.h"
#include "core/account.h"
#include "core/app.h"
#include "core/screens.h"
#include "engine/scrollView.h"
#include "engine/stage.h"
#include "engine/textField.h"
#include "platform/phone.h"
#include "scripts/account/ratingCard.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// The limit counts bytes and not letters: 380 plain ASCII letters fit, but just 190 of those that
// take two bytes.
constexpr std::size_t longestFeedbackBytes = 380;
constexpr Size boxSize{560, 340};

class RatingFeedback final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        // The head takes 30% of the height unless fewer than 680 units would remain for the form.
        // A height of 1334 gives min(654, 400.2) = 400.2, and one of 900 gives min(220, 270) =
        // 220, where the logo shrinks from 320 to 180.
        const Rect head = visible().topStrip(std::min(visible().height - 680, visible().height * 0.3F));
        haloedLogo(view(), std::min(head.height - 40, 320.F)).at(head.centerX(), head.centerY() + 14);
        const auto leave = [this] { navigation().gotoScene(screens::main, {Effect::SlideDown, 250ms}); };
        ui::titleBar(*this, {.onClose = leave, .exitTouch = ui::ScreenShare{0.2F, 0.08F}.of(visible().size())});

        const Group page = ScrollView::create(view(), visible().below(head.bottom()), {.endMargin = 24}).content();
        ui::Column column({visible().width / 2, 12});
        column.add(page.text("We're Sorry!", {.font = ui::font::proximaBold, .size = 48, .color = ui::color::ink}));
        column.add(page.text("Please let us know what we can do better down below.",
                             {.size = 27, .color = ui::color::slate, .width = 440}),
                   10);
        column.add(drawTextBox(page), 26);
        // The button starts unavailable because the box is empty; onInput() switches it with the
        // content.
        submit_ = column.add(ui::PillButton(page, "SUBMIT", [this] { submit(); }).setAvailable(false), 32);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().stage.clearFocus();
            navigation().enterScene(std::nullopt);
        } else {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
        }
    }

    void hide(Phase phase) override {
        // Discarding the screen means that the next visit starts with an empty box.
        if (phase == Phase::Did)
            discard();
    }

    // The box is built around the origin, from -280 to 280 and from -170 to 170, and the column
    // then moves it as a whole. The field measures 508 by 296 inside it, so a tap on the border is
    // passed on as focus.
    Group drawTextBox(const Group& page) {
        const Group box = page.group();
        const Rect frame = Rect::around({}, boxSize);
        box.roundedRect(frame, 14, ui::color::band).onTap([this] { field_.focus(); });
        box.roundedRect(frame.inset(8), 7, ui::color::white);
        field_ = TextField::create(
            box, frame.inset(26, 22),
            {.style = {.size = 24, .color = ui::color::ink, .align = Align::Left}, .multiLine = true});
        field_.onInput([this](const FieldEvent& event) { onInput(event); });
        return box;
    }

    void onInput(const FieldEvent& event) const {
        // The feedback is one paragraph, so the return key ends the typing.
        const std::string text = replaced(event.text, "\n", "");
        // Input over the limit is refused whole and not cut: with 370 bytes in the box, pasting 20
        // more leaves the 370 as they were.
        field_.setText(text.size() > longestFeedbackBytes ? event.oldText : text);
        // The field is read back, since the text just typed may have been refused.
        submit_.setAvailable(!field_.text().empty());
        // The two texts differ exactly when a line break was removed, so a pasted break ends the
        // typing as the return key does.
        if (text != event.text || event.phase == FieldEvent::Phase::Submitted)
            app().stage.clearFocus();
    }

    void submit() const {
        // The text is handed over before the change of scene, because hiding this screen discards
        // the field.
        app().account.submitUserFeedback(field_.text());
        navigation().gotoScene(screens::main, {Effect::Fade, 200ms});
    }

    TextField field_;
    ui::PillButton submit_;
};

} // namespace

void phone_ratingFeedbackOverlay(Navigation& navigation) {
    navigation.add<RatingFeedback>(screens::ratingFeedbackOverlay);
}

} // namespace pikora
