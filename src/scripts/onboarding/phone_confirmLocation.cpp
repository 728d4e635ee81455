// Asks a user who has just signed in for the phone's position. The location service moves on from here.
#include "core/analytics.h"
#include "core/app.h"
#include "core/location.h"
#include "core/screens.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "scripts/onboarding/permissionStep.h"

namespace pikora {
namespace {

// Fills in the shared permission layout and hands over to the location service when the button is
// pressed. No onSkip is given, so the step shows no "Skip".
class ConfirmLocation final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        // The picture takes all but 450 of the height: 686 on a screen 1136 high. The foot uses
        // 170 of the rest, which leaves 280 for title and message.
        const auto areas = drawPermissionStep(
            *this, {.picture = "images/introMap@3x.png",
                    .pictureHeight = visible().height - 450,
                    .title = "ENABLE LOCATION SERVICES",
                    .message = "Before playing we need your location to\n ensure you're in the US and not in a "
                               "restricted\n state (apologies to those in Washington).",
                    .buttonLabel = "ENABLE LOCATION SERVICES",
                    .onAccept = [this] { accept(); }});
        // Placed by the picture's returned frame, 20 in from its edges, so the icons follow the
        // picture's size.
        view().image("images/locationIcons.png").setFrame(areas.picture.inset(20));
    }

    void accept() const {
        app().analytics.report("onboardAcceptLocationSelect");
        app().location.acceptLocation();
    }
};

} // namespace

void phone_confirmLocation(Navigation& navigation) {
    navigation.add<ConfirmLocation>(screens::confirmLocation);
}

} // namespace pikora
