// Signing in and signing up alike: the user types a phone number and asks for a code by SMS.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/screens.h"
#include "core/website.h"
#include "engine/stage.h"
#include "platform/phone.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "scripts/onboarding/phonePad.h"
#include "scripts/onboarding/smsCode.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr float smallPrintHeight = 100;

class LoginLite final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        const auto bar = ui::titleBar(*this, {.title = "CREATE ACCOUNT",
                                              .ground = ui::Ground::Dark,
                                              .onBack = [this] { goBack(); },
                                              .exitTouch = ui::cornerExit.of(visible().size())});
        const Rect form = bar.body.topStrip(bar.body.height * 0.37F);
        const Rect smallPrint = visible().bottomStrip(smallPrintHeight);

        view()
            .text("Please enter your phone number to\n receive a verification code.", {.color = ui::color::mist})
            .at(form.at(0.5, 0.12F));
        display_ = NumberDisplay(view(), form.at(0.5, 0.44F), [this] { deleteDigit(); });
        sendButton_ =
            ui::PillButton(view(), "SEND CODE", [this] { sendCode(); },
                           {.size = {512, 84}, .font = ui::font::proxima, .fontSize = 30, .unavailableAlpha = 0.3F})
                .at(form.at(0.5, 0.82F));
        const Rect keys = visible().below(form.bottom()).above(smallPrint.top());
        const auto pressKey = addKeypad(view(), Rect::around(keys.center(), {516, keys.height}), [this](char digit) {
            number_.append(digit);
            showNumber();
        });
        addSmallPrint(smallPrint);
        showNumber();
        onKey([this, pressKey](const KeyPress& key) {
            switch (key.kind) {
            case KeyPress::Kind::Digit: return pressKey(key.digit);
            case KeyPress::Kind::Backspace: return deleteDigit();
            case KeyPress::Kind::Enter:
                if (number_.isComplete())
                    sendCode();
                return;
            }
        });
    }

    void deleteDigit() {
        number_.removeLast();
        showNumber();
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will) {
            visit_.renew();
            sending_ = false;
        }
    }

    void addSmallPrint(Rect area) const {
        const TextStyle style{.size = 20, .color = ui::color::mist};
        view().text("Message & data rates apply. 1 message per log in.", style).at(area.at(0.5, 0.28F));
        const auto openPolicy = [this] { showWebsitePage(app(), WebsitePage::PrivacyPolicy, privacyPolicyTitle); };
        const Text link = ui::textButton(view(), concat("Please review our ", privacyPolicyTitle), openPolicy, style)
                              .at(area.at(0.5, 0.58F));

        const Text lastWords = view().text(privacyPolicyTitle, style);
        ui::divider(view(), link.right() - lastWords.width(), link.right(), link.bottom() + 2, ui::color::mist);
        lastWords.remove();
    }

    void showNumber() const {
        display_.show(number_);
        sendButton_.setAvailable(number_.isComplete());
    }

    void sendCode() {
        if (sending_)
            return;
        if (!app().location.checkLocationValidity()) {
            reportOnboarding("onboardInvalidLocation");
            return refuseLocation("Sorry, looks like you aren't in a valid location.");
        }
        reportOnboarding("onboardSendCodeSelect");
        sending_ = true;
        const std::string number = number_.text();
        requestSmsCode(app(), number, {visit_, [this, number](const Reply& reply) { onReply(reply, number); }});
        app().stage.clearFocus();
        app().dialogs.setActivityIndicator(true);
    }

    void onReply(const Reply& reply, const std::string& number) {
        sending_ = false;
        app().dialogs.setActivityIndicator(false);
        if (const auto failure = smsCodeFailure(reply))
            return app().dialogs.showAlert(*failure);
        if (!app().location.checkLocationValidity())
            return refuseLocation("Sorry, looks like you're in a location that isn't allowed.");
        data().userPhoneNumber = number;
        advanceTo(screens::logInNative);
    }

    void refuseLocation(std::string message) const {
        app().dialogs.showAlert({.title = "Invalid Location", .message = std::move(message)});
    }

    void goBack() const {
        reportOnboarding("onboardGetStartedExit");
        navigation().gotoScene(screens::primary, {Effect::SlideRight});
    }

    PhoneNumber number_;
    NumberDisplay display_;
    ui::PillButton sendButton_;
    bool sending_ = false;
    /// Drops the reply to a user who has left.
    Lifetime visit_;
};

} // namespace

void phone_loginLite(Navigation& navigation) {
    navigation.add<LoginLite>(screens::loginLite);
}

} // namespace pikora
