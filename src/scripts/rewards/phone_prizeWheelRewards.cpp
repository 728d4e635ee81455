// The home of the rewards: the user's free spins, the wheel to spend them on, and the prizes that it holds.
// The server alone decides a spin; the wheel plays the same clip for all.
#include "base/deferred.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/applicationData.h"
#include "core/engagement.h"
#include "core/params/prize.h"
#include "core/screenCalls.h"
#include "core/wheel.h"
#include "engine/stage.h"
#include "libs/LoadSave.h"
#include "platform/dialogs.h"
#include "scripts/rewards/spinTab.h"
#include "scripts/rewards/wheelPieces.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/tabs.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// Puts two tabs under one header: the spin tab, which moves from a landing view to the wheel, and
// a list of featured prizes. A spin uses up a token and then waits for two events that may come in
// either order, the end of the clip and the server's reply. spin_ notes whichever comes first, and
// the later one leads to showResult, which ends the spin and opens the winning or the losing
// overlay. An empty spin_ means that no spin is under way, and both handlers then do nothing.
constexpr const char* rewardsTitle = "PIKORA REWARDS";
constexpr const char* rewardsSubtitle = "Keep logging in to unlock \na free Pikora reward spin";
constexpr float headerHeight = 164;

class PrizeWheelRewards final : public Screen {
public:
    using Screen::Screen;

private:
    /// A spin is decided once both its clip has ended and its reply is in.
    struct Spin {
        // Set only when the clip ends before the reply is in, so it also records that the activity
        // indicator was turned on for this spin.
        bool clipEnded = false;
        // Empty until the server answers. A reply that has come with an empty userPrize is
        // something else: a spin that was lost.
        std::optional<SpinReply> reply;
    };

    void create() override {
        ui::navyBackground(*this);
        buildHeader();
        // The tab bar starts 164 under the visible top, and the body one bar height further down.
        // The spin tab and the prize list share that body, and selectTab shows one of them at a
        // time.
        const Rect below = visible().below(visible().top() + headerHeight);
        const Rect body = below.below(below.top() + ui::Tabs::barHeight);
        ui::Tabs::create(view(), below,
                         {.labels = {"PRIZE SPIN", "FEATURED PRIZES"},
                          .ground = ui::Ground::Dark,
                          .onSelect = [this](int tab) { selectTab(tab == 1); }});
        spinTab_.emplace(
            app(), view(), body,
            SpinTab::Actions{.onUseSpin = [this] { goToWheel(); }, .onSpin = [this] { animationToggle(); }});
        buildFeaturedPrizes(body);
        // Comes after both tabs are built, since it sets the visibility of each. It also fills the
        // title and subtitle, which buildHeader creates empty.
        selectTab(false);

        // The overlay for a lost spin makes this call on its way out.
        app().screenCalls.backToLogin.subscribe({*this, [this] { backToLogin(); }});
        // Comes after selectTab, which would otherwise write the landing title over the wheel's.
        if (data().goToSpin)
            goToWheel();
    }

    void show(Phase phase) override {
        if (phase == Phase::Did) {
            data().deepLink = {};
            app().dialogs.setActivityIndicator(false);
            return;
        }
        // Scenes that may be left over from the way here are removed, among them the profile step
        // that leads to the wheel, and then the lobby becomes the back target.
        for (const ScreenName stale : std::initializer_list<ScreenName>{
                 screens::results, screens::resultsNASCAR, screens::punditOverlay, screens::entryConfirmOverlay,
                 screens::entryConfirmXSellPrompt, screens::prizeWheelUserDetailsOnboarding})
            navigation().removeScene(stale);
        navigation().enterScene(screens::main);
    }

    void hide(Phase phase) override {
        // Ends the spin as soon as the screen starts to leave, so that a reply or clip end
        // arriving later cannot open a result over the next screen. The screen itself is dropped
        // only once it is hidden.
        if (phase == Phase::Will)
            endSpin();
        else
            discard();
    }

    void buildHeader() {
        const ui::TitleBar bar = ui::titleBar(*this, {.ground = ui::Ground::Dark});
        title_ = view().text("", {.font = ui::font::industry, .size = 42}).at(bar.title.position());
        subtitle_ = view().text("", {.size = 23, .color = ui::color::mist}).at(title_.position() + Point{0, 64});

        const auto showFaq = [this] {
            navigation().showOverlay(screens::rewardsFaq, {.effect = Effect::CrossFade, .delay = 15ms});
        };
        view().tapArea(bar.frame.column(1, 2)).onTap(showFaq);
        ui::iconButton(view(), "images/rewardsFaqIcon.png", 46, ui::color::white, showFaq).at(bar.rightSlot());
        ui::iconButton(view(), "images/home.png", 48, ui::color::white, [this] { goHome(); }).at(bar.leftSlot());
    }

    void buildFeaturedPrizes(Rect frame) {
        featured_ = ScrollView::create(view(), frame, {.endMargin = 40});
        const Group list = featured_.content();
        // A table that cannot be loaded is replaced by a default Json, which is then decoded in
        // the same way.
        const Json prizes = app().tables.loadTable("Prizes.json", Folder::Resource).value_or(Json());
        ui::Column column({frame.width / 2, 8});
        for (const FeaturedPrize& prize : decodeFeaturedPrizes(prizes))
            column.add(featuredPrizeCard(list, frame.width - 2 * ui::margin, prize), 20);
        column.add(legalLine(app(), list), 32);
    }

    // Changes the contents and the header together, so the title always matches the tab that was
    // just selected.
    void selectTab(bool featured) const {
        spinTab_->view().setVisible(!featured);
        featured_.setVisible(featured);
        title_.setText(featured ? "FEATURED PRIZES" : rewardsTitle);
        subtitle_.setText(featured ? "Check out the exclusive \nprizes available on Pikora" : rewardsSubtitle);
    }

    void goHome() const {
        app().stage.clearFocus();
        app().screenCalls.restartMain();
        navigation().gotoScene(screens::main);
    }

    void goToWheel() {
        app().wheel.getUserTokens();
        // With no token held the landing view stays, even when the screen was opened with goToSpin
        // set.
        if (data().spinTokens <= 0)
            return;
        // The header is changed in a callback, which leaves it to the spin tab to say when the
        // wheel takes over.
        spinTab_->showWheel([this] {
            title_.setText("Good Luck !");
            subtitle_.setVisible(false);
        });
    }

    void backToLogin() {
        app().wheel.getUserTokens();
        // Undoes both header changes of goToWheel, the text of the title and the hidden subtitle.
        title_.setText(rewardsTitle);
        subtitle_.setVisible(true);
        spinTab_->showLanding();
    }

    void animationToggle() {
        app().wheel.getUserTokens();
        // Also guards the decrement below, which could otherwise take the count under zero.
        if (data().spinTokens <= 0)
            return;
        // Must be in place before the request goes out, because onSpinReply drops a reply that
        // finds no spin. A fresh value also clears whatever an earlier spin had stored.
        spin_ = Spin{};
        app().wheel.spin({*this, [this](const SpinReply& reply) { onSpinReply(reply); }});
        app().engagement.useSpinBraze();
        app().analytics.report("Free_Spin_used");
        // The held count is lowered at once, without waiting for the server, and the spin tab gets
        // the new value: with 3 tokens, data holds 2 and the tab is given 2.
        spinTab_->spin(--data().spinTokens, [this] { onClipEnded(); });
    }

    void onSpinReply(const SpinReply& reply) {
        // The screen may have begun to hide since the request was sent, which ends the spin.
        if (!spin_)
            return;
        // Kept while the clip is still running, for onClipEnded to pick up. If the clip has
        // already ended, the result follows at once.
        spin_->reply = reply;
        if (spin_->clipEnded)
            showResult(reply.userPrize);
    }

    void onClipEnded() {
        if (!spin_)
            return;
        // The reply came first, so the result is shown without the indicator ever being turned on.
        if (const auto& reply = spin_->reply) {
            showResult(reply->userPrize);
            return;
        }
        // A slow reply may still name a prize, so the user waits rather than being told that they lost.
        spin_->clipEnded = true;
        app().dialogs.setActivityIndicator(true);
    }

    /// Takes the prize by value: the spin, which holds the reply, ends first.
    void showResult(std::optional<UserPrize> won) {
        endSpin();
        // No token count is asked for on this path, as the overlay's way out leads to backToLogin,
        // which does that.
        if (!won)
            return navigation().showOverlay(screens::prizeOverlayNoWin, {Effect::CrossFade});
        // The count that was asked for as the spin began may still hold that spin, and the next visit would offer it.
        app().wheel.getUserTokens();
        navigation().showOverlay(screens::prizeWheelPrizeWin, {Effect::CrossFade}, {std::move(won->prize)});
    }

    void endSpin() {
        // Turns off the indicator only if this spin turned it on. A second call does nothing, as
        // when hide follows a result that has already ended the spin.
        if (spin_ && spin_->clipEnded)
            app().dialogs.setActivityIndicator(false);
        spin_.reset();
    }

    Text title_;
    Text subtitle_;
    Deferred<SpinTab> spinTab_;
    ScrollView featured_;
    std::optional<Spin> spin_;
};

} // namespace

void phone_prizeWheelRewards(Navigation& navigation) {
    navigation.add<PrizeWheelRewards>(screens::prizeWheelRewards);
}

} // namespace pikora
