// The base of an overlay that tells of a prize, after which the server's own notice of a win is no longer wanted.
#pragma once

#include "core/account.h"
#include "core/app.h"
#include "core/screen.h"

namespace pikora::ui {

/// Clears that notice as it comes and again once it has gone, and leaves no back target. So whatever reads the
/// user's winnings must do it in create().
template <class Base = Screen>
class WinNotice : public Base {
public:
    using Base::Base;

private:
    void show(Phase phase) final {
        if (phase == Phase::Will) {
            this->app().account.resetUserWinnings();
            this->navigation().enterScene(std::nullopt);
        }
    }

    void hide(Phase phase) final {
        if (phase == Phase::Did)
            this->app().account.resetUserWinnings();
    }
};

} // namespace pikora::ui
