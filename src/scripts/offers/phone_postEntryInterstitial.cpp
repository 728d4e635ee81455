// A campaign's picture with one button, between an accepted entry and the screen that would have followed it.
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/links.h"
#include "core/postEntry.h"
#include "scripts/offers/postEntryScreen.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

// Places a campaign's picture and button on a card over a dimmed screen, with a toast that
// confirms the entry. The button either opens a link, which leaves this screen in place, or moves
// on to a screen picked from the campaign's address. The close control moves on to whatever the
// post-entry logic names. Both ways out drop the contest's pick screen first.
constexpr Size artSize{584, 584};
constexpr float footHeight = 160;

class PostEntryInterstitial final : public PostEntryScreen {
public:
    using PostEntryScreen::PostEntryScreen;

private:
    void create() override {
        campaign_ = contest().interstitialCampaign.value_or(Campaign{});
        ui::background(*this, Color::black().withAlpha(0.8F));
        entryToast(view(), visible().moved(0, 24));

        const Rect card = Rect::around(visible().center(), {artSize.width, artSize.height + footHeight}).moved(0, 16);
        const Rect art = card.topStrip(artSize.height);
        view().roundedRect(card, 8, ui::color::deepBlue);
        view().image(campaignArt(campaign_.urlId, campaignType::interstitial)).setFrame(art, Fit::Stretch).setRadius(8);
        ui::PillButton(view(), campaign_.buttonText, [this] {
            campaign_.link ? openLink() : openTarget();
        }).at(card.below(art.bottom()).center());
        addCloseControl({card.right() - 44, card.top() + 44});
    }

    void show(Phase phase) override {
        // Entered without a back target, unlike the free-bet breakdown, which passes on its
        // previous scene.
        if (phase == Phase::Did)
            navigation().enterScene(std::nullopt);
    }

    /// It works from the start, though its cross shows only once the toast has gone.
    void addCloseControl(Point center) {
        const Group cross = view().group().at(center).setAlpha(0);
        cross.circle({0, 0}, 30, ui::color::navy.withAlpha(0.6F));
        cross.image("images/Close@3x.png").setSize({24, 24});
        cross.animate({.time = 500ms, .delay = toastTime, .easing = Easing::InOutSine, .alpha = 1});
        // The touch belongs to an area of its own, so it doesn't depend on the cross, which is
        // still transparent. The next screen is asked for at the tap, not when this one is built.
        view().tapArea(Rect::around(center, ui::cornerExit.of(visible().size()))).onTap([this] {
            leaveFor(app().postEntry.getPostEntryScreen(false));
        });
    }

    void openLink() const {
        // The tap is reported even when there is no address to open.
        app().analytics.report("post_entry_interstitial_cta", data().maxMindState);
        if (!campaign_.buttonUrl.empty())
            app().links.openURL(campaign_.buttonUrl);
    }

    void openTarget() const {
        // "PROFILE" leads to the more screen and other text to the main one. An app link leads to
        // the pick screen of its contest, or to the main screen if no contest is found for it.
        ScreenId<> target = campaign_.buttonUrl == "PROFILE" ? screens::more : screens::main;
        if (isAppLink(campaign_.buttonUrl))
            target = app().postEntry.checkforDeeplinkContest(campaign_.buttonUrl).value_or(target);
        navigation().hideOverlay({.delay = 250ms});
        leaveFor(target);
    }

    void leaveFor(ScreenName next) const {
        // Removed before the jump, so that a target which is this very scene isn't shown as it was
        // left.
        navigation().removeScene(screens::lineupSelectMC);
        navigation().gotoScene(next);
    }

    // Filled at the start of create, as the button's callbacks read it later.
    Campaign campaign_;
};

} // namespace

void phone_postEntryInterstitial(Navigation& navigation) {
    navigation.add<PostEntryInterstitial>(screens::postEntryInterstitial);
}

} // namespace pikora
