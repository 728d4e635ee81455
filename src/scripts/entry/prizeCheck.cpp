/*
 * Supplies the frame that prize overlays have in common. A screen without a card calls
 * buildSheet(), fills the room it returns and finishes with buildControls(). A screen with its own
 * card skips the sheet and passes the card's frame, which decides the colours and places of the
 * controls. show() and hide() switch the status bar as a pair.
 */
#include "scripts/entry/prizeCheck.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/website.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

// The panel is as high as the title, the rules and the link together: rules 120 high give 76 + 120
// + 84 = 280.
constexpr float titleHeight = 76;
constexpr float linkHeight = 84;

} // namespace

// An overlay opened without a current contest gets an empty one, so its contest is not null.
PrizeCheck::PrizeCheck(const ScreenContext& context)
    : Screen(context), contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

Rect PrizeCheck::buildSheet(const Group& rules) const {
    background(*this);
    view().image("images/linedBackground.png").setFrame(visible(), Fit::Cover).setAlpha(0.95F);

    const Rect panel = visible().bottomStrip(titleHeight + rules.height() + linkHeight);
    view().rect(panel, color::band);
    view()
        .text("SCORING RULES", {.font = font::proximaBold, .size = 32, .color = color::ink})
        .at(panel.centerX(), panel.top() + 48);
    place(rules, anchor::top, {panel.centerX(), panel.top() + titleHeight});
    // The rules were made before the background and the panel, which would otherwise cover them.
    rules.toFront();
    return visible().above(panel.top());
}

void PrizeCheck::buildControls(PrizeCheckOptions options) const {
    // The action moves into the handler, which outlives `options`. An empty one closes the overlay
    // without a report.
    const auto exit = [this, action = std::move(options.exitAction)] {
        if (!action.empty())
            app().analytics.report(action);
        close();
    };
    const Ground ground = options.card ? Ground::Dark : Ground::Light;
    // Without a card the frame is the screen moved down by 14, which puts the cross 62 below the
    // top.
    const Rect frame = options.card.value_or(visible().moved(0, 14));
    // On the sheet the cross's corner takes the finger far down, past the title; on a card it stays near the art.
    const ScreenShare touch = options.card ? ScreenShare{0.23F, 0.08F} : ScreenShare{1 / 3.F, 0.3F};
    closeCross(view(), ground, exit, {.touch = touch.of(visible().size())}).at(frame.right() - 48, frame.top() + 48);

    // On the sheet, 42 is half of `linkHeight`, so the link sits in the middle of the strip kept
    // for it.
    const Point link = options.card ? options.card->at(0.5, 1) + Point{0, -46} : visible().at(0.5, 1) + Point{0, -42};
    const auto openRules = [this] { showWebsitePage(app(), WebsitePage::Rules, "RULES"); };
    const Text rules = textButton(view(), "Rules", openRules, {.color = quietColorOn(ground)}).at(link);
    // Underlines the link, and so needs the bounds of the text already in place.
    divider(view(), rules.left(), rules.right(), rules.bottom(), quietColorOn(ground));
}

void PrizeCheck::show(Phase phase) {
    if (phase == Phase::Will)
        navigation().enterScene(std::nullopt);
    else
        app().phone.setStatusBar(StatusBar::DarkTransparent);
}

void PrizeCheck::hide(Phase phase) {
    if (phase == Phase::Will)
        app().phone.setStatusBar(StatusBar::LightTransparent);
}

} // namespace pikora
