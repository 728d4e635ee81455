// The result of a free-bet contest: the right answers, the free bet that they win, and how to redeem it.
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/links.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "model/betting.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

// Scores the user's entry in the current contest, turns the score into a free-bet amount and lays
// out one page that shows it with a download button and a share button. Everything is worked out
// once in create, so later changes to the data don't reach a screen that is already built. The
// amount goes by value to the prize and to the share text, which keeps the two equal. Showing and
// hiding swap the status bar style as a pair.
class FreeBetBreakdown final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const ContestPtr& contest = data().currentContest;
        // Without a contest there is no lookup, and without an entry the score is 0, so the
        // heading reads "0 OF 0 CORRECT" when no contest is set.
        const EntrySlip* entry = contest ? app().entries.findUserEntry(contest->id) : nullptr;
        const int correct = entry ? entry->correctCount() : 0;
        // The score counts only once live contest data is there; until then the amount is $0 even
        // for an entry with right answers.
        const int freeBet = data().liveContestData ? freeBetFor(correct) : 0;

        background(*this, color::white);
        const TitleBar bar =
            titleBar(*this, {.onClose = [this] { exit(); }, .exitTouch = cornerExit.of(visible().size())});
        row({view().text(concat(correct), {.font = font::oswaldMedium, .size = 60, .color = color::blue}),
             view().text(concat(" OF ", contest ? contest->questions.size() : 0, " CORRECT"),
                         {.font = font::oswaldMedium, .size = 36, .color = color::ink})},
            2, bar.title.position());

        const Group page = view().group();
        const float gap = bar.body.height * 0.04F;
        // The column starts at the page's own origin, since fitInto places the finished group as a
        // whole.
        Column column({0, 0});
        column.add(prize(page, freeBet));
        column.add(page.text("To use your winnings, download our ORVEL\n Bet Sportsbook app. Register with your\n"
                             " same phone number to get your free bet!",
                             {.size = 27, .color = color::ink, .lineSpacing = 1.1F}),
                   gap);
        column.add(page.image("images/orvelbetPortraitLandscapeBlue.png").scaleToWidth(320), gap);
        column.add(PillButton(page, "DOWNLOAD ORVEL BET", [this] { openSportsbook(); }), gap);
        // The amount is captured by value because the press comes long after create has returned.
        const Group shareButton = page.group().onPress([this, freeBet] { share(freeBet); });
        shareButton.image("images/lightButton.png");
        shareButton.text("SHARE", {.font = font::oswald, .size = 35, .color = color::blue}).setX(22);
        column.add(shareButton, 20);
        fitInto(page, bar.body.inset(margin).moved(0, -margin / 2));
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            // With no previous scene, nullopt is passed on instead of an empty name.
            const ScreenName previous = navigation().previousScene();
            navigation().enterScene(previous ? std::optional(previous) : std::nullopt);
        }
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    /// The free bet stands on the screen's own white, under its grey label.
    static Group prize(const Group& parent, int freeBet) {
        const Group amount = parent.group();
        Column column({0, 0});
        column.add(amount.text("CURRENT FREE BET",
                               {.font = font::oswald, .size = 34, .color = color::slate, .letterSpacing = 3}));
        column.add(amount.text(concat("$", freeBet), {.font = font::industry, .size = 200, .color = color::navy}), 8);
        return amount;
    }

    // The source id and the tag are the same pair that the claim button of the free-bet overlay
    // sends.
    void openSportsbook() const { app().links.launchXSell(app().settings.xSellSourceIds.freeBet, "OVK_contest"); }

    void share(int freeBet) const {
        app().sharing.shareText(concat("BOOM! Just won $", freeBet, " in free bets ",
                                       app().device.isAndroid() ? " " : "", "@ORVELBet playing @orvelpikora"),
                                app().settings.shareLinkUrl);
    }

    void exit() const {
        app().analytics.report("viewFreeBetBreakdownExit");
        close({.delay = 250ms});
    }
};

} // namespace

void phone_freeBetBreakdown(Navigation& navigation) {
    navigation.add<FreeBetBreakdown>(screens::freeBetBreakdown);
}

} // namespace pikora
