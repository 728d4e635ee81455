/*
 * Gives the screens before the lobby their shared navigation and reporting; a subclass that
 * overrides show() has to call this one, or the back target stays set.
 */
#include "scripts/onboarding/onboardingScreen.h"

#include "core/analytics.h"
#include "core/app.h"

namespace pikora {

void OnboardingScreen::show(Phase phase) {
    if (phase == Phase::Will)
        navigation().enterScene(std::nullopt);
}

void OnboardingScreen::advanceTo(ScreenName next) const {
    navigation().gotoScene(next, {Effect::SlideLeft});
}

void OnboardingScreen::reportOnboarding(const std::string& action) const {
    app().analytics.report(action, app().analytics.onboardingLabel());
}

} // namespace pikora
