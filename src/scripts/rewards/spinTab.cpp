/*
 * Puts two views, the landing and the wheel, at the same place in one scrolling list, with a
 * footer that both share. The constructor builds both and starts with the landing. From then on
 * showWheel and showLanding exchange them through swap, which also moves the footer under the view
 * that comes in. A spin greys its button, and the return to the landing view rewinds the wheel.
 */
#include "scripts/rewards/spinTab.h"

#include "base/text.h"
#include "core/applicationData.h"
#include "scripts/rewards/wheelPieces.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

constexpr Duration fadeTime = 500ms;
/// What the button and the two lines under the wheel need of the tab's height.
constexpr float wheelControlsHeight = 230;

} // namespace

SpinTab::SpinTab(App& app, const Group& parent, Rect frame, const Actions& actions)
    : size_(frame.size()), list_(ScrollView::create(parent, frame)),
      landing_(list_.content().group().setX(frame.width / 2)),
      wheelView_(list_.content().group().setX(frame.width / 2)),
      footer_(list_.content().group().setX(frame.width / 2)) {
    buildLanding(app.data, actions.onUseSpin);
    buildWheelView(app.data, actions.onSpin);
    // This follows both builders because it writes to a text of each view.
    showCount(app.data.spinTokens);

    Column footer({0, 0});
    if (app.data.pwCampaign) {
        footer.add(campaignBanner(app, footer_, size_.width - 2 * margin, *app.data.pwCampaign));
        footer.skip(margin);
    }
    footer.add(legalLine(app, footer_));
    putFooterUnder(landing_);
}

void SpinTab::buildLanding(const ApplicationData& data, const Action& onUseSpin) {
    Column column({0, 0});
    column.add(landing_.image("images/rewardsLogo.png").scaleToHeight(std::clamp(size_.height * 0.24F, 170.F, 228.F)),
               16);
    count_ =
        column.add(landing_.text("0", {.font = font::industry, .size = 96, .color = color::gold, .maxWidth = 400}));
    column.add(landing_.text("SPIN(S) AVAILABLE", {.font = font::oswald, .size = 28, .letterSpacing = 2}), -6);
    column.add(dailyLogins(landing_, size_.width - 2 * margin, data.streak, onUseSpin), margin);
    column.add(PillButton(landing_, "USE FREE SPIN", onUseSpin), margin).setAvailable(data.spinTokens > 0);
}

void SpinTab::buildWheelView(const ApplicationData& data, const Action& onSpin) {
    // In a tab of 640 by 900 the width decides and the wheel is 620. At a height of 800 it is 570.
    const float wheelSize = std::min(size_.width - 20, size_.height - wheelControlsHeight);
    // Half of the spare height goes above the wheel, at most 24, plus 8. For the heights of 900
    // and 800 that gives 32 and 8.
    Column column({0, std::min(24.F, (size_.height - wheelControlsHeight - wheelSize) / 2) + 8});
    wheel_ = column.add(SpinWheel(wheelView_, wheelSize));
    spinButton_ = column.add(PillButton(wheelView_, "TAP TO SPIN", onSpin), 8).setAvailable(data.spinTokens > 0);
    spinsLine_ = column.add(wheelView_.text("0", {.font = font::oswald, .size = 32}), 22);
    if (const auto& date = data.expiryDate; date && data.spinTokens > 0) {
        column.add(wheelView_.text(concat("NEXT SPIN EXPIRES ", date->month, '/', date->day, '/', date->year),
                                   {.size = 22, .color = color::mist}),
                   8);
    }
    wheelView_.setAlpha(0);
}

void SpinTab::showCount(int spins) const {
    count_.setText(concat(spins));
    spinsLine_.setText(concat(spins, " SPIN(S) AVAILABLE"));
}

// The flag changes as the fade begins, so a second call during it does nothing and its callback is
// not called.
void SpinTab::showWheel(std::function<void()> onSwapped) {
    if (!std::exchange(wheelIsUp_, true))
        swap(landing_, wheelView_, 0ms, std::move(onSwapped));
}

void SpinTab::showLanding() {
    if (!std::exchange(wheelIsUp_, false))
        return;
    // The button comes back only out of sight: a spin begun during the fade would be rewound, and its prize lost.
    swap(wheelView_, landing_, 2ms, [this] {
        wheel_.rewind();
        spinButton_.setAvailable(true);
    });
}

void SpinTab::spin(int spinsLeft, std::function<void()> onEnded) const {
    showCount(spinsLeft);
    spinButton_.setAvailable(false);
    wheel_.spin(std::move(onEnded));
}

void SpinTab::swap(const Group& from, const Group& to, Duration delay, std::function<void()> onSwapped) const {
    // Runs when the old view has faded out, so the footer moves and the list scrolls back unseen.
    // The callback comes as the new view starts to fade in, not when it has finished.
    const auto fadeIn = [this, to, onSwapped = std::move(onSwapped)] {
        putFooterUnder(to);
        list_.scrollTo(0);
        for (const Group& group : {to, footer_})
            group.animate({.time = fadeTime, .alpha = 1});
        onSwapped();
    };
    footer_.animate({.time = fadeTime, .delay = delay, .alpha = 0});
    from.animate({.time = fadeTime, .delay = delay, .alpha = 0, .onComplete = fadeIn});
}

void SpinTab::putFooterUnder(const Group& shown) const {
    // The footer moves first because the list's length is measured from its new lower edge.
    footer_.setY(shown.bottom() + 32);
    list_.setLength(footer_.bottom() + 40);
}

} // namespace pikora
