// What the screens before the lobby have in common.
#pragma once

#include "core/screen.h"

namespace pikora {

class OnboardingScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// Clears the back target: on these screens the Android back key leaves the app.
    void show(Phase phase) override;

    void advanceTo(ScreenName next) const;
    /// Reports an action of a user who has no id yet.
    void reportOnboarding(const std::string& action) const;
};

} // namespace pikora
