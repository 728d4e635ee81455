// The first screen of a signed-in user: waits for what the lobby needs, and stops an app that is too old.
#include "core/account.h"
#include "core/app.h"
#include "core/appVersion.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/links.h"
#include "core/location.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/wheel.h"
#include "imageSheets/imageSheets.h"
#include "model/signIn.h"
#include "platform/dialogs.h"
#include "platform/qrxlibrary.h"
#include "scripts/onboarding/loadingImage.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "scripts/onboarding/readiness.h"
#include "ui/backgrounds.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr Duration checkPeriod = 50ms;
constexpr Duration lingerTime = 2500ms;
constexpr float imageAspect = 1068.F / 1389;

std::string versionToCheck(const App& app) {
    return app.device.isSimulator ? "2.0" : appVersion(app);
}

class Loading final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        app().wheel.getPrizeWheelSeen();
        app().wheel.checkUserOnboarded();

        drawBackground();
        downloadLoadingImage(app());
        const auto& sheet = imageSheets::pikoraLoad0();
        const int firstFrame = sheet.getFrameIndex("Pikora Loading icon_00000").value_or(1);
        animation_ = view().sprite(std::make_shared<ImageSheet>(sheet.getSheet())).setScale(0.25);
        animation_.at(visible().at(0.5, 0.87F)).play({.start = firstFrame, .count = 94, .time = 3s, .loops = true});

        fetchRecords();
        app().loop.every(checkPeriod, {wait_, [this] { check(); }});
        app().loop.every(askAgainPeriod, {wait_, [this] { askAgain(); }});
        app().loop.after(stallPatience, {wait_, [this] { reportStall(); }});
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will) {
            wait_.end();
            animation_.remove();
        }
    }

    void drawBackground() const {
        ui::background(*this, ui::color::gold);
        const Point center = visible().center();
        view().image("images/onboardingLogo.png").at(center);
        if (app().files.exists(loadingImageFile())) {
            const Size size{visible().height * imageAspect, visible().height};
            view().image(loadingImageFile()).setSize(size, Fit::Stretch).at(center);
        }
    }

    void fetchRecords() const {
        data().userName = "";
        data().userInfoRetrieved = false;
        data().userRecordRead = false;
        data().playerImageDownloaded = false;
        data().lobbyDataRetrieved = false;
        data().contestInfoRetrieved = false;
        data().userContestsRetrieved = false;

        app().account.retrieveUserInfo();
        app().account.retrieveVersionNumber();
        app().entries.retrieveUserData();
        app().wheel.getUserTokens();
    }

    void check() {
        const auto& leastVersion = data().versionNumber;
        if (!isReadyForLobby(data()) || leastVersion == "")
            return;
        if (!leastVersion) {
            if (app().loop.now() >= nextVersionRetry_)
                retryVersion();
            return;
        }

        wait_.renew();
        stallNotice_.remove();
        if (isVersionTooOld(versionToCheck(app()), *leastVersion))
            return demandUpdate();
        const bool introduced = data().prizeWheelSeen == true || app().wheel.checkUserOnboarded();
        const ScreenName next = introduced ? screens::main : screens::prizeWheelOnboarding;
        app().loop.after(lingerTime, {wait_, [this, next] { advanceTo(next); }});
    }

    void retryVersion() {
        nextVersionRetry_ = app().loop.now() + askAgainPeriod;
        data().versionNumber = "";
        // What made this request fail may have cost the user record too, which decides on the next screen.
        askAgain();
    }

    void askAgain() const {
        // The lobby's bar and offers are settled by the state that is known when it is built.
        app().location.repeatUnansweredLookUps();
        askAgainForUserRecords(app());
        if (data().versionNumber == "")
            app().account.retrieveVersionNumber();
    }

    void reportStall() {
        // Between the logo and the animation.
        stallNotice_ = showStallNotice(view(), animation_.position() - Point{0, 145});
    }

    void demandUpdate() const {
        const auto openStore = [this](int) {
            const Settings& settings = app().settings;
            app().links.openURL(app().device.isAndroid() ? settings.androidStorePage : settings.iosStorePage);
        };
        app().dialogs.showAlert({.title = "Version Number Mismatch",
                                 .message = "New version required - please update your app.",
                                 .onChoice = {*this, openStore}});

        // The plate keeps the words legible on any loading image.
        view().roundedRect(Rect::around(animation_.position(), {480, 84}), 42, ui::color::navy);
        view().text("Please Update the App", {.size = 35}).at(animation_.position());
        animation_.remove();
    }

    Sprite animation_;
    Group stallNotice_;
    Duration nextVersionRetry_{};
    Lifetime wait_;
};

} // namespace

void phone_loading(Navigation& navigation) {
    navigation.add<Loading>(screens::loading);
}

} // namespace pikora
