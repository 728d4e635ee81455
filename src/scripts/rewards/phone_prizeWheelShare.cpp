// Follows a prize of the wheel: says how it will reach the user, and offers its card for sharing.
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/engagement.h"
#include "core/params/prize.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "model/prizeFollowUp.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

// Takes the prize from the params, derives the follow-up text from it and stacks heading, text,
// return button and, if there is a prize, its card in one column. The column is built in a group
// of its own, which is fitted to the screen as a whole at the end. The prize's key ties the
// sharing together: it picks the card on show, the picture prepared for sharing and the file that
// share sends.
class PrizeWheelShare final : public ScreenWith<PrizeParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        // The default stands in when no prize was passed, so that there is still a follow-up text
        // to show.
        const WheelPrize prize = params().prize.value_or(WheelPrize());
        const PrizeFollowUp followUp = prizeFollowUp(prize, app().settings.supportEmail);
        // Reported while the screen is built, not each time it is shown. Some prizes have no
        // action to report.
        if (followUp.analyticsAction)
            app().analytics.report(*followUp.analyticsAction);
        if (prize.isContestEntry())
            app().engagement.privateContestWinBraze();

        ui::background(*this, ui::color::stripe);
        const Group page = view().group();
        // The origin does not matter here, since fitInto places the finished page.
        ui::Column column({0, 0});
        column.add(
            page.text("CONGRATULATIONS", {.font = ui::font::industry, .size = 52, .color = ui::color::deepBlue}));
        column.add(
            page.text(followUp.text,
                      {.size = 24, .color = ui::color::ink, .width = visible().width * 0.8F, .lineSpacing = 1.08F}),
            28);
        column.add(ui::PillButton(page, "RETURN TO REWARDS",
                                  [this] { navigation().gotoScene(screens::prizeWheelRewards, {Effect::SlideLeft}); }),
                   36);
        // Asks the params and not the local prize, which always has a value and would offer a card
        // for a prize that nobody won.
        if (params().prize)
            offerCard(page, column, prizeKey(prize));
        // Has to come last, because it fits the group with everything that has been added to it.
        ui::fitInto(page, visible().inset(ui::margin, 40));
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            navigation().enterScene(screens::help);
        } else {
            app().dialogs.setActivityIndicator(false);
            // The wheel is removed only when this screen is fully shown, so it is not taken away
            // during the transition.
            navigation().removeScene(screens::prizeWheelRewards);
        }
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }

    void offerCard(const Group& page, ui::Column& column, const std::string& key) const {
        const Group shareRow = page.group();
        ui::row(
            {shareRow.image("images/shareButton@3x.png").setSize({48, 48}),
             shareRow.text("SHARE PRIZE WINNINGS", {.font = ui::font::oswald, .size = 28, .color = ui::color::blue})},
            14, {});
        // Picture and text sit in one group, so a press on either shares the card, within a touch
        // area larger than both. The key is captured by value, as the handler outlives the
        // reference passed in.
        column.add(shareRow.setTouchSize({400, 80}).onPress([this, key] { share(key); }), 32);

        // The card takes the height that is left, within limits, and is measured after the share
        // row has moved the column's bottom. At a visible height of 1200, a bottom at 700 gives
        // 340, one at 900 would give 140 and is raised to 280, and one at 500 would give 540 and
        // is cut to 480.
        const float side = std::clamp(visible().height - column.bottom() - 160, 280.F, 480.F);
        column.add(page.image(prizeCardArt(app(), key)).setSize({side, side}).setRadius(ui::cardRadius), 32);
        // Prepared now, before any press, for the same key from which share takes its file name.
        createPrizeWheelShareScreenshot(app(), key);
    }

    void share(const std::string& key) const {
        // Without qrxlibrary a press does nothing, and neither engagement nor analytics counts it
        // as a share.
        if (!app().qrxlibrary)
            return;
        app().engagement.sharePrizeBraze();
        app().analytics.report("shareSpinWin");
        const Settings& settings = app().settings;
        app().sharing.shareCard(concat("I just won this playing ", settings.shareHandle,
                                       " spin for FREE! Try it yourself on ", settings.shareLinkUrl),
                                shareCardFile(key));
    }
};

} // namespace

void phone_prizeWheelShare(Navigation& navigation) {
    navigation.add<PrizeWheelShare>(screens::prizeWheelShare);
}

} // namespace pikora
