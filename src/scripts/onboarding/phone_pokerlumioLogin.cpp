// A trial of signing in with the poker brand. It goes no further than the phone's biometric prompt.
#include "core/app.h"
#include "core/screens.h"
#include "core/stageBackground.h"
#include "platform/dialogs.h"
#include "scripts/onboarding/brandScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

class PokerlumioLogin final : public BrandScreen {
public:
    using BrandScreen::BrandScreen;

private:
    void create() override {
        ui::background(*this, mainBackgroundColor);
        view().rect(visible().topStrip(ui::titleBarHeight), Color::black());
        addHeader(
            "Login with PokerLumio", [this] { backToCarousel(); }, BackStyle::RedWithLabel);
        const Point middle = visible().center();
        view().image("images/pokerLogin@3x.png").scaleToHeight(340).at(middle - Point{0, 170});
        ui::PillButton(
            view(), "Login!", [this] { prompt(); }, brandButton)
            .at(middle + Point{0, 70});
    }

    void prompt() const {
        const auto onAnswer = [this](bool confirmed) {
            app().dialogs.showAlert(
                {"Touch id", confirmed ? "Identity confirmed." : "Identity not confirmed.", {"Ok"}});
        };
        app().dialogs.requestBiometrics("Because I said so", {*this, onAnswer});
    }
};

} // namespace

void phone_pokerlumioLogin(Navigation& navigation) {
    navigation.add<PokerlumioLogin>(screens::pokerlumioLogin);
}

} // namespace pikora
