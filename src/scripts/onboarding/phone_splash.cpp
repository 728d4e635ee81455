// The logo, for a second, when nobody is signed in.
#include "core/applicationData.h"
#include "core/screens.h"
#include "scripts/onboarding/loadingImage.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

constexpr Duration splashTime = 1s;

class Splash final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        view().image("images/onboardingLogo.png").at(visible().center());
        data().userName = "";
        downloadLoadingImage(app());
    }

    void show(Phase phase) override {
        OnboardingScreen::show(phase);
        if (phase == Phase::Did)
            after(splashTime, [this] { navigation().gotoScene(screens::primary); });
    }
};

} // namespace

void phone_splash(Navigation& navigation) {
    navigation.add<Splash>(screens::splash);
}

} // namespace pikora
