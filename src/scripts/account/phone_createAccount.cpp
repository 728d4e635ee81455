// The profile form: completes the app account the first time, and edits it afterwards.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/profileForm.h"
#include "core/screens.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/profileForm.h"

namespace pikora {
namespace {

void goBackToLobby(App& app) {
    app.navigation.gotoScene(screens::main, {Effect::SlideDown, 400ms});
}

class CreateAccount final : public ScreenWith<ProfileFormParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        const auto onCreated = [&app = app()] {
            app.data.userProfileCompleted = true;
            goBackToLobby(app);
        };
        ui::navyBackground(*this);
        form_.emplace(*this, ui::ProfileFormOptions{.title = "COMPLETE PROFILE",
                                                    .subtitle = "Create your Pikora Account",
                                                    .restored = params().values,
                                                    .onExit = [this] { goBackToLobby(app()); },
                                                    .onUpdateSent = [this] { data().userProfileCompleted = true; },
                                                    .onCreated = {app(), onCreated}});
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    std::optional<ui::ProfileForm> form_;
};

} // namespace

void phone_createAccount(Navigation& navigation) {
    navigation.add<CreateAccount>(screens::createAccount);
}

} // namespace pikora
