// The PRIZE SPIN tab: a landing view with the user's spins and streak, which gives way to the wheel.
//
// Its controls capture it, so it must stay where it was built for as long as they live.
#pragma once

#include "core/app.h"
#include "engine/scrollView.h"
#include "scripts/rewards/spinWheel.h"
#include "ui/buttons.h"

namespace pikora {

class SpinTab {
public:
    struct Actions {
        /// A tap on "USE FREE SPIN" or on a day.
        ui::Action onUseSpin;
        ui::Action onSpin;
    };

    SpinTab(App& app, const Group& parent, Rect frame, const Actions& actions);
    SpinTab(const SpinTab&) = delete;
    SpinTab& operator=(const SpinTab&) = delete;

    ScrollView view() const { return list_; }

    /// Each fades one view out and then the other in, and does nothing when that one is up already.
    void showWheel(std::function<void()> onSwapped);
    void showLanding();

    /// The button stays grey until the landing view has been back.
    void spin(int spinsLeft, std::function<void()> onEnded) const;

private:
    void buildLanding(const ApplicationData& data, const ui::Action& onUseSpin);
    void buildWheelView(const ApplicationData& data, const ui::Action& onSpin);
    void showCount(int spins) const;
    void swap(const Group& from, const Group& to, Duration delay, std::function<void()> onSwapped) const;
    void putFooterUnder(const Group& shown) const;

    Size size_;
    ScrollView list_;
    Group landing_;
    Group wheelView_;
    Group footer_;
    Text count_;
    Text spinsLine_;
    SpinWheel wheel_;
    ui::PillButton spinButton_;
    bool wheelIsUp_ = false;
};

} // namespace pikora
