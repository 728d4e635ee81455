/*
 * Builds and runs the card that asks for a profile, with the picture and words passed by a derived
 * class. Every button fades the card out. The main one also opens the createAccount scene after
 * 350 ms, just when the fade, 100 ms of delay and 250 of time, has ended.
 */
#include "scripts/account/profilePrompt.h"

#include "core/screens.h"
#include "ui/modalCard.h"

namespace pikora {

void ProfilePrompt::drawCard(const char* picture, std::string heading, std::string message) {
    ui::ModalCard card(*this, {.onClose = [this] { fadeAway(); }});
    card.picture(picture);
    card.heading(std::move(heading));
    card.message(std::move(message));
    card.button("LET'S GET STARTED", [this] {
        fadeAway();
        navigation().gotoScene(screens::createAccount, {.effect = Effect::SlideUp, .time = 250ms, .delay = 350ms});
    });
    card.textButton("No Thanks", [this] { fadeAway(); });
}

void ProfilePrompt::show(Phase phase) {
    if (phase == Phase::Did)
        navigation().enterScene(std::nullopt);
}

void ProfilePrompt::fadeAway() const {
    close({.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms});
}

} // namespace pikora
