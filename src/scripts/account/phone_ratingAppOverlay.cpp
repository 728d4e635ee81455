// Asks whether the user enjoys the game: a happy one is sent to the store, an unhappy one to the feedback screen.
#include "core/app.h"
#include "core/appRatingStorage.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "scripts/account/ratingCard.h"

namespace pikora {
namespace {

class RatingAppOverlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        // Leaving by the corner or by the card's own way out counts as declining and closes
        // without the fade that "Maybe Later" uses.
        const auto dismiss = [this] {
            app().rating.declineReview();
            close();
        };
        // The area covers the upper left corner: on a screen of 750 by 1334 it is 262.5 wide and
        // 133.4 high.
        view().tapArea({visible().x, visible().y, 0.35F * visible().width, 0.1F * visible().height}).onTap(dismiss);

        ui::ModalCard card = ratingCard(*this, dismiss);
        const Group logo = card.body().group();
        logo.image("images/oval@3x.png").scaleToHeight(220);
        // The radius is half the height of 112, which makes the ends fully round. The name, 266
        // wide, keeps 37 units clear on either side of the plate's 340.
        logo.roundedRect(Rect::around({}, {340, 112}), 56, ui::color::navy).setShadow(ui::cardShadow);
        logo.image("images/HeaderPikora.png").scaleToWidth(266);
        card.add(logo, 0);
        card.heading("Enjoying the App?");
        card.message("Please take a second to rate us");

        const Group thumbs = card.body().group();
        ui::row({thumb(thumbs, "images/icons8ThumbsDown@3x.png", [this] { askForFeedback(); }),
                 thumb(thumbs, "images/icons8ThumbsUp@3x.png", [this] { openStore(); })},
                24, {});
        card.add(thumbs, 36);
        card.textButton("Maybe Later", [this] {
            app().rating.declineReview();
            fadeAway();
        });
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    // The plate is drawn before the icon, which would otherwise be hidden behind it. The press
    // belongs to the whole group, so both react as one button.
    static Group thumb(const Group& parent, const char* icon, ui::Action action) {
        const Group holder = parent.group();
        holder.image("images/Large Button@3x.png").setSize({220, 104}, Fit::Pill).setTint(ui::color::blue);
        holder.image(icon).setSize({56, 56});
        return holder.onPress(std::move(action));
    }

    void openStore() const {
        // The market scheme is handled by Android's store app, which opens the page of the package
        // named in the settings.
        app().links.openURL("market://details?id=" + app().settings.storePackageId);
        app().rating.thumbsUp();
        fadeAway();
    }

    void askForFeedback() const {
        app().rating.thumbsUp();
        // No close() is needed here, since the feedback screen is a scene and replaces what is
        // shown rather than lying over it.
        navigation().gotoScene(screens::ratingFeedbackOverlay,
                               {.effect = Effect::CrossFade, .time = 200ms, .delay = 350ms});
    }

    // The card starts to fade after 400 ms and is gone after 850.
    void fadeAway() const { close({.effect = Effect::CrossFade, .time = 450ms, .delay = 400ms}); }
};

} // namespace

void phone_ratingAppOverlay(Navigation& navigation) {
    navigation.add<RatingAppOverlay>(screens::ratingAppOverlay);
}

} // namespace pikora
