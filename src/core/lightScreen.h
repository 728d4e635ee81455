// A screen on a light ground: the status bar is dark while it shows, and its activity indicator goes with it.
#pragma once

#include "core/app.h"
#include "core/screen.h"
#include "platform/dialogs.h"
#include "platform/phone.h"

#include <utility>

namespace pikora {

template <class ScreenParams = NoParams>
class LightScreen : public ScreenWith<ScreenParams> {
public:
    using ScreenWith<ScreenParams>::ScreenWith;

protected:
    void show(Phase phase) override {
        if (phase == Phase::Did)
            this->app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            this->app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    void destroy() override { setBusy(false); }

    bool isBusy() const { return busy_; }
    /// Never turns off an indicator that another screen has turned on.
    void setBusy(bool busy) {
        if (std::exchange(busy_, busy) || busy)
            this->app().dialogs.setActivityIndicator(busy);
    }

private:
    bool busy_ = false;
};

} // namespace pikora
