// The last step of the prize wheel's introduction: the profile that the wheel asks for.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/profileForm.h"
#include "core/screens.h"
#include "core/wheel.h"
#include "platform/phone.h"
#include "scripts/rewards/stepBars.h"
#include "ui/backgrounds.h"
#include "ui/profileForm.h"

namespace pikora {
namespace {

/// Someone who came by the lobby's Rewards button wants the wheel. The others go on to the lobby once the server
/// knows that they have seen the introduction.
void openWheelIfAskedFor(App& app) {
    // The flag alone decides: when it is not set this does nothing, and the way on is left to the
    // caller.
    if (!app.data.prizeWheelComesFromLobby)
        return;
    // The profile is marked as completed before the wheel's screen opens, not after.
    app.data.userProfileCompleted = true;
    app.navigation.gotoScene(screens::prizeWheelRewards, {Effect::SlideDown, 400ms});
}

void onProfileCreated(App& app) {
    // The form is an overlay, so the current scene is still the one beneath it. That is the
    // introduction only when it runs as a scene after signing in; opened from the lobby it is an
    // overlay itself, and nothing is marked here.
    if (app.navigation.currentScene() == screens::prizeWheelOnboarding)
        app.wheel.markOnboardedAsSeen();
    openWheelIfAskedFor(app);
}

// Wraps the shared profile form and decides what follows it. The prizeWheelComesFromLobby flag
// chooses both the way out without finishing and whether a finished profile leads to the wheel.
class PrizeWheelUserDetailsOnboarding final : public ScreenWith<ProfileFormParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        ui::navyBackground(*this);
        // Laid over the navy, which must therefore be drawn first: the amber end is 94 percent
        // opaque and lets a little of it through.
        ui::background(*this, {ui::color::yellow, ui::color::amber.withAlpha(0.94F)});
        view().image("images/onboardingPrizeWheelArrows.png").scaleToWidth(visible().width).at(visible().at(0.5, 0.2F));

        // An existing profile is updated and a new one created, each with its own callback. The
        // one for updates uses the screen, while the one for creation is tied to the app and
        // captures nothing else, so it does not depend on the screen still being there.
        ui::ProfileFormOptions options{.title = "COMPLETE YOUR PIKORA ACCOUNT",
                                       .subtitle = "Please complete your profile to be eligible to play Pikora Spin",
                                       .ground = ui::Ground::Light,
                                       .restored = params().values,
                                       .onUpdateSent = [this] { openWheelIfAskedFor(app()); },
                                       .onCreated = {app(), [&app = app()] { onProfileCreated(app); }}};
        // Exactly one of the two ways out is set: users from the lobby can go back to it, the
        // others can skip the introduction.
        if (data().prizeWheelComesFromLobby)
            options.onExit = [this] { navigation().gotoScene(screens::main, {Effect::SlideDown, 400ms}); };
        else
            options.onSkip = [this] { app().wheel.skipOnboarding(); };
        // The options are moved into the form, so everything must be set on them before this line.
        form_.emplace(*this, std::move(options));
        // Drawn on the form's page, hence the frame that starts at 0, 0 instead of visible()
        // itself. The profile counts as the last of the introduction's steps.
        stepBars(form_->page(), {0, 0, visible().width, visible().height}, introductionSteps, ui::color::navy);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    std::optional<ui::ProfileForm> form_;
};

} // namespace

void phone_prizeWheelUserDetailsOnboarding(Navigation& navigation) {
    navigation.add<PrizeWheelUserDetailsOnboarding>(screens::prizeWheelUserDetailsOnboarding);
}

} // namespace pikora
