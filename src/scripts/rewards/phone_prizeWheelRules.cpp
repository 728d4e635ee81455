// The terms and conditions of the prize wheel.
#include "core/app.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/website.h"
#include "engine/scrollView.h"
#include "platform/phone.h"
#include "scripts/rewards/wheelTerms.h"
#include "scripts/rewards/wideCloseCross.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// Lays the terms out as a column of text in a scroll view beneath a fixed title bar, whose cross
// closes the screen. The blocks of text come from wheelTerms, which is given the support address
// from the settings, and a button at the end opens the full rules as a website page.
class PrizeWheelRules final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto bar = ui::titleBar(*this, {});
        wideCloseCross(
            bar.view, ui::Ground::Light, [this] { close(); }, visible().size())
            .at(bar.rightSlot());
        // Starts 24 above the bar's lower edge, so a bar that ends at 120 has the window begin at
        // 96, partly behind it.
        const Rect window = visible().below(bar.frame.bottom() - 24);
        // The end margin lets the last button scroll well clear of the bottom edge: at a visible
        // height of 1200 it is 360.
        const Group page = ScrollView::create(view(), window, {.endMargin = 0.3F * visible().height}).content();
        // The scroll view was created after the bar and overlaps it, so the bar has to be raised
        // again for the text to pass beneath it.
        bar.view.toFront();

        ui::Column column({window.width / 2, 0});
        column.add(page.text("Orvel Bet Pikora Spin", {.font = ui::font::oswald, .size = 56, .color = ui::color::ink}));
        column.add(page.text("TERMS AND CONDITIONS", {.font = ui::font::oswald, .size = 28, .color = ui::color::blue}),
                   8);
        const TextStyle prose{.size = 22,
                              .color = ui::color::ink,
                              .align = Align::Left,
                              .width = 0.84F * window.width,
                              .lineSpacing = 1.12F};
        for (const std::string& block : wheelTerms(app().settings.supportEmail)) {
            // A block on its own ground of the page's paper is one opaque piece, which a scroll only copies anew.
            const Group piece = page.group();
            // Created before the text in order to lie behind it, but with an empty frame, because
            // the height is known only once the column has placed the text.
            const Shape ground = piece.rect({}, ui::color::paper);
            const Text text = column.add(piece.text(block, prose), 30);
            // Spans the whole window, not just the text: in a window 750 wide the text takes 630,
            // and the ground covers the 60 left on each side too.
            ground.setFrame(Rect::between(0, text.top(), window.width, text.bottom()));
        }
        const auto showFullRules = [this] { showWebsitePage(app(), WebsitePage::Rules, "Rules"); };
        column.add(ui::PillButton(page, "READ FULL T&C", showFullRules), 48);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            // Makes the help screen the back target, whichever way the user came.
            navigation().enterScene(screens::help);
        }
    }
};

} // namespace

void phone_prizeWheelRules(Navigation& navigation) {
    navigation.add<PrizeWheelRules>(screens::prizeWheelRules);
}

} // namespace pikora
