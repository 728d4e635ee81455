// The user's cash balance, and the way to cash it out.
#include "core/applicationData.h"
#include "core/screens.h"
#include "model/cashout.h"
#include "scripts/account/walletPieces.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

#include <cmath>

namespace pikora {
namespace {

constexpr float circleDiameter = 456;
constexpr float badgeDiameter = 400;
/// Of the screen's width.
constexpr float grownCircleShare = 0.8F;
constexpr float shrunkBadgeScale = 0.01F;

float bounceOutThenIn(float time) {
    return time < 0.5F ? ease(Easing::OutBounce, 2 * time) / 2 : 1 - ease(Easing::OutBounce, 2 - 2 * time) / 2;
}

float sineIn(float time) {
    return 1 - ease(Easing::OutSine, 1 - time);
}

/// A tween that takes the object from its present scale to `scale` along `curve`.
Tween scaling(const Object& object, float scale, Duration time, float (*curve)(float)) {
    return {.time = time,
            .step = [=, start = object.scale().x](float way) { object.setScale(std::lerp(start, scale, curve(way))); }};
}

class Balance final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto bar = ui::titleBar(*this, {.title = "BALANCE"});
        const auto leave = [this] {
            returnToAccount(*this, {.effect = Effect::SlideRight, .time = 350ms, .delay = 250ms});
        };
        ui::closeCross(bar.view, ui::Ground::Light, leave)
            .setTouchSize({visible().width * 0.35F, visible().height * 0.1F})
            .at(bar.rightSlot());

        center_ = bar.body.at(0.5, 0.36F);
        buttonPlace_ = bar.body.at(0.5, 0.79F);
        circle_ = view().circle(center_, circleDiameter / 2, {ui::color::mist, ui::color::slate});
        badge_ = view().image("images/balanceBadge@3x.png").setSize({badgeDiameter, badgeDiameter}).at(center_);
        wallet_ = view().group();
        drawWallet();
        // The record read at the start knows nothing of what has been won or paid out since.
        refreshBalance(*this, [this] { drawWallet(); });
    }

    /// The amount and what can be done with it.
    void drawWallet() {
        wallet_.clear();
        balanceFigure(wallet_, data().userBalance, badgeDiameter, ui::color::white).at(center_);

        const bool enough = canCashOut(data().rawUserBalance);
        const auto button = ui::PillButton(wallet_, "CASHOUT", [this] { cashOut(); });
        button.setAvailable(enough).at(buttonPlace_);
        if (!enough) {
            wallet_
                .text("In order to withdraw, the remaining \n balance has to exceed $10.00",
                      {.size = 26, .color = ui::color::slate})
                .at(center_.x, button.bottom() + 62);
        }
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            navigation().enterScene(screens::more);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            badge_.cancelTransitions();
        else
            discard();
    }

    void cashOut() {
        if (std::exchange(leaving_, true))
            return;
        circle_.tween(scaling(circle_, visible().width * grownCircleShare / circleDiameter, 1050ms, bounceOutThenIn));
        Tween shrink = scaling(badge_, shrunkBadgeScale, 650ms, sineIn);
        shrink.onComplete = [this] { goOn(); };
        badge_.tween(std::move(shrink));
    }

    void goOn() {
        leaving_ = false;
        if (data().linkedLumioAccount || data().qnaAccount)
            navigation().gotoScene(screens::cashOutInfo, {Effect::SlideLeft, 250ms});
        else
            navigation().showOverlay(screens::balanceOverlay,
                                     {.effect = Effect::SlideLeft, .time = 250ms, .modal = false});
    }

    Point center_;
    Point buttonPlace_;
    Shape circle_;
    Image badge_;
    Group wallet_;
    bool leaving_ = false;
};

} // namespace

void phone_balance(Navigation& navigation) {
    navigation.add<Balance>(screens::balance);
}

} // namespace pikora
