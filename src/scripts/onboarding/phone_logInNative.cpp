// The second step of signing in: the code from the SMS, typed or read by the phone, is traded for the user's token.
#include "core/account.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/bridge.h"
#include "core/engagement.h"
#include "core/entries.h"
#include "core/screens.h"
#include "core/wheel.h"
#include "engine/stage.h"
#include "engine/textField.h"
#include "platform/phone.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "scripts/onboarding/readiness.h"
#include "scripts/onboarding/smsCode.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr std::size_t codeLength = 6;
constexpr int firstCountdownSeconds = 15;
constexpr int laterCountdownSeconds = 30;
constexpr Color countdownColor = Color::hex(0x86898F);
constexpr Duration fieldFadeTime = 350ms;
constexpr Duration checkPeriod = 250ms;

/// The campaign that led to this install, if the attribution service can tell at once.
std::string attributionCampaign(const App& app) {
    std::string campaign;
    if (auto* bridge = marketingBridge(app)) {
        const Lifetime call;
        const auto onAnswer = [&campaign](const Json& answer) { campaign = answer["af_sub4"].text().value_or(""); };
        bridge->notifyNativeMethod("getAFSub4AppsFlyer", {}, {call, onAnswer});
    }
    return campaign;
}

void startSignIn(App& app, std::string token, bool newUser) {
    app.account.signIn(std::move(token));
    app.account.retrieveUserInfo();
    app.account.downloadPlayerImage();
    app.entries.retrieveUserData({.force = true});
    app.wheel.getPrizeWheelSeen();
    app.wheel.checkUserOnboarded();
    app.wheel.getUserTokens();

    app.data.needsContestTutorial = true;
    if (newUser) {
        app.data.newUser = true;
        app.engagement.notify("appsflyer", {"reg"});
        app.engagement.notify("logCustomUserDataAppsflyer", {Json::object({{"af_region", app.data.maxMindState}})});
    }
}

class LogInNative final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        ui::navyBackground(*this);
        const auto bar = ui::titleBar(*this, {.title = "VERIFY ACCOUNT",
                                              .ground = ui::Ground::Dark,
                                              .onBack = [this] { goBack(); },
                                              .exitTouch = ui::cornerExit.of(visible().size())});
        // The form stays above a phone's keyboard, which covers only the picture.
        const Rect form = bar.body.topStrip(430);
        view()
            .text("Please enter the 6-digit verification code that was sent to your phone number.",
                  {.color = ui::color::mist, .width = 560})
            .at(form.at(0.5, 0.11F));
        addField(Rect::around(form.at(0.5, 0.39F), {512, 100}));
        submitButton_ =
            ui::PillButton(view(), "SUBMIT", [this] { confirm(); },
                           {.size = {512, 84}, .font = ui::font::proxima, .fontSize = 32, .unavailableAlpha = 0.3F})
                .at(form.at(0.5, 0.68F))
                .setAvailable(false);
        reSendButton_ = ui::textButton(view(), "RE-SEND CODE", [this] { reSendCodeButtonHit(true); }, {.size = 24})
                            .at(form.at(0.5, 0.9F));
        view().image("images/verificationMessage@3x.png").setFrame(visible().below(form.bottom()).inset(60, 30));
        noticeAt_ = visible().below(form.bottom()).center();
        // A keyboard's keys type into the field even when it has lost the focus, as a tap on it and a key would.
        onKey([this](const KeyPress& key) {
            const std::string code = field_.text();
            switch (key.kind) {
            case KeyPress::Kind::Digit: field_.focus(); return setCode(code + key.digit);
            case KeyPress::Kind::Backspace:
                field_.focus();
                return setCode(code.substr(0, code.empty() ? 0 : code.size() - 1));
            case KeyPress::Kind::Enter: return submitIfComplete();
            }
        });
    }

    /// What SUBMIT does, for a desktop's Enter, which cannot see whether the button may be pressed.
    void submitIfComplete() {
        if (field_.text().size() == codeLength)
            confirm();
    }

    void show(Phase phase) override {
        OnboardingScreen::show(phase);
        field_.focus();
        if (phase == Phase::Will) {
            field_.setAlpha(0).animate({.time = fieldFadeTime, .alpha = 1});
            startAutoRead();
            reSendCodeButtonHit(false);
        }
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            return app().stage.clearFocus();
        visit_.renew();
        stallNotice_.remove();
        if (std::exchange(confirming_, false))
            app().dialogs.setActivityIndicator(false);
        field_.animate({.time = fieldFadeTime, .alpha = 0});
    }

    void addField(Rect box) {
        view().roundedRect(box, ui::cardRadius, ui::color::white);
        field_ = TextField::create(view(), box.inset(ui::margin, 8),
                                   {.style = {.size = 45, .color = ui::color::ink}, .keyboard = Keyboard::Number});
        field_.onInput([this](const FieldEvent& event) {
            if (event.phase == FieldEvent::Phase::Editing)
                setCode(event.text);
            else if (event.phase == FieldEvent::Phase::Submitted)
                // A phone's return key puts the keyboard away and sends nothing: only SUBMIT, or a desktop's Enter,
                // which stands for it, sends the code.
                app().stage.clearFocus();
        });
    }

    void setCode(std::string_view text) const {
        const std::string code(firstBytes(text, codeLength));
        // Setting the same text again would move the caret.
        if (code != field_.text())
            field_.setText(code);
        submitButton_.setAvailable(code.size() == codeLength);
    }

    void startAutoRead() {
        if (!app().device.isAndroid())
            return;
        const auto onSms = [this](const Json& answer) {
            if (const auto code = answer["smsCode"].id(); code && !confirming_) {
                setCode(*code);
                confirm();
            }
        };
        app().qrxlibrary->notifyNativeMethod("startSMSCodeReceiver", {}, {visit_, onSms});
    }

    void confirm() {
        if (std::exchange(confirming_, true))
            return;
        // The user is asked for the phone's position only after signing in, so a fixed one goes in its place.
        const Json body = Json::object({{"phoneNumber", data().userPhoneNumber},
                                        {"smsCode", field_.text()},
                                        {"state", data().maxMindState},
                                        {"lat", "30.2672"},
                                        {"lon", "-97.7431"},
                                        {"amsCode", attributionCampaign(app())}});
        reportOnboarding("onboardSubmitVerificationSelect");
        app().api.post("/confirmSmsCode", HeaderSet::Standard, body,
                       {visit_, [this](const Reply& reply) { onConfirmed(reply); }});
        app().stage.clearFocus();
        app().dialogs.setActivityIndicator(true);
    }

    void onConfirmed(const Reply& reply) {
        app().dialogs.setActivityIndicator(false);
        if (reply.isError)
            return fail(phoneSubmissionIssue());
        const Json record = reply.json();
        const std::string token = record["access_token"].text().value_or("");
        if (!reply.isOk() || token.empty())
            return fail({"Code Verification Issue",
                         "There was a problem submitting your verification code. Please try again."});

        const bool newUser = record["newUser"].isTrue();
        startSignIn(app(), token, newUser);
        setCode("");
        // The location and notification steps are shown once a run.
        if (data().loggedOut)
            awaitLobby(newUser);
        else
            advanceTo(screens::confirmLocation);
    }

    void fail(Alert alert) {
        confirming_ = false;
        app().dialogs.showAlert(std::move(alert));
    }

    void awaitLobby(bool newUser) {
        const auto check = [this, newUser] {
            // Said each time, because other replies turn the indicator off.
            app().dialogs.setActivityIndicator(true);
            if (isReadyForLobby(data()))
                advanceTo(data().prizeWheelSeen == false && !newUser ? screens::prizeWheelOnboarding : screens::main);
        };
        app().loop.every(checkPeriod, {visit_, check});
        app().loop.every(askAgainPeriod, {visit_, [this] { askAgainForUserRecords(app()); }});
        app().loop.after(stallPatience, {visit_, [this] { stallNotice_ = showStallNotice(view(), noticeAt_); }});
        check();
    }

    void reSendCodeButtonHit(bool sendAgain) {
        showCountdown(sendAgain ? laterCountdownSeconds : firstCountdownSeconds);
        reportOnboarding("onboardReSendCodeSelect");
        if (!sendAgain)
            return;
        const auto onReply = [this](const Reply& reply) {
            if (reply.isError)
                app().dialogs.showAlert(phoneSubmissionIssue());
        };
        requestSmsCode(app(), data().userPhoneNumber, {visit_, onReply});
    }

    void showCountdown(int seconds) {
        reSendButton_.setEnabled(seconds == 0);
        if (seconds == 0) {
            reSendButton_.setText("RE-SEND CODE").setColor(ui::color::blue);
            return;
        }
        reSendButton_.setText(concat("RE-SEND ENABLED IN ", seconds, seconds == 1 ? " SECOND" : " SECONDS "))
            .setColor(countdownColor);
        app().loop.after(1s, {visit_, [this, seconds] { showCountdown(seconds - 1); }});
    }

    void goBack() const {
        reportOnboarding("onboardGetStartedExit");
        navigation().gotoScene(screens::loginLite, {Effect::SlideRight, 550ms});
    }

    TextField field_;
    ui::PillButton submitButton_;
    Text reSendButton_;
    Point noticeAt_;
    /// Up while a wait for the records after a sign-in has lasted long; the screen is left once they have come.
    Group stallNotice_;
    /// From sending a code until it is refused or the screen is left.
    bool confirming_ = false;
    /// Owns the countdown, the auto-read, the replies and the wait: all of them end when the screen is left.
    Lifetime visit_;
};

} // namespace

void phone_logInNative(Navigation& navigation) {
    navigation.add<LogInNative>(screens::logInNative);
}

} // namespace pikora
