// The last step of the first sign-in: asks to send push notifications.
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/screens.h"
#include "core/wheel.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "scripts/onboarding/permissionStep.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// Both buttons end in accept() or decline(), which record the choice, report it and pick the next
// screen. On iOS the system's answer comes in between.
class ConfirmNotification final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        // The results are not used here; accept() consults the wheel's state again when it chooses
        // the next screen.
        app().wheel.getPrizeWheelSeen();
        app().wheel.checkUserOnboarded();

        // The picture gives way on short screens but keeps at least 280: a height of 1136 leaves
        // 396, while 960 would leave 220 and gets 280.
        const auto areas = drawPermissionStep(
            *this, {.picture = "images/introNotification@3x.png",
                    .pictureHeight = std::max(visible().height - 740, 280.F),
                    .title = "ALLOW NOTIFICATIONS",
                    .message = "Never miss an update about new contests and big jackpots.  More importantly though, "
                               "make sure you receive that message about your big win!",
                    .messageWidth = 520,
                    .buttonLabel = "ALLOW PUSH NOTIFICATIONS",
                    .onAccept = [this] { ask(); },
                    .onSkip = [this] { decline(); }});

        const Group sample = view().group();
        ui::Column column({0, 0});
        for (const char* picture : {"images/notificationTop@3x.png", "images/notificationPrizeText@3x.png",
                                    "images/notificationBottom@3x.png"})
            column.add(sample.image(picture).scaleToWidth(540));
        // Scales the finished sample into the space under the message, so all three pictures must
        // be in the group by now.
        ui::fitInto(sample, areas.belowMessage.inset(ui::margin, 20));
    }

    /// Only iOS wants the user's consent.
    void ask() const {
        // Elsewhere, or without the native library, there is no question to ask, and pressing the
        // button counts as consent.
        if (!app().device.isIos() || !app().qrxlibrary)
            return accept();
        // A refusal in the system's dialog takes the same path as "Skip", report included.
        const Callback<bool> onAnswer{*this, [this](bool isEnabled) { isEnabled ? accept() : decline(); }};
        callBridge(app(), [onAnswer](auto& bridge) { bridge.requestForNotification(onAnswer); });
    }

    void accept() const {
        app().analytics.report("onboardPushNotificationAccept");
        data().notificationsOn = true;
        after(bridgeDelay, [this] {
            // The wheel comes next only if all three tests fail: not known as seen, not onboarded,
            // not a new user. They are read after the delay, not at the tap.
            const bool toLobby = data().prizeWheelSeen == true || app().wheel.checkUserOnboarded() || data().newUser;
            advanceTo(toLobby ? screens::main : screens::prizeWheelOnboarding);
        });
    }

    // Goes straight to the lobby, without the delay or the wheel that may follow consent.
    void decline() const {
        data().notificationsOn = false;
        app().analytics.report("onboardPushNotificationDecline");
        advanceTo(screens::main);
    }
};

} // namespace

void phone_confirmNotification(Navigation& navigation) {
    navigation.add<ConfirmNotification>(screens::confirmNotification);
}

} // namespace pikora
