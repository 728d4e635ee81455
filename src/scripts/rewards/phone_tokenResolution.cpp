// Reveals a finished sweepstakes: the user's tokens fall into a slot, and then a button shows what they have won.
#include "base/text.h"
#include "core/analytics.h"
#include "core/links.h"
#include "core/location.h"
#include "core/params/tokenDrop.h"
#include "core/screens.h"
#include "core/settings.h"
#include "model/format.h"
#include "platform/phone.h"
#include "scripts/rewards/tokenDrop.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// Shared by the slot and by the lip in front of it, which is 48 units wider.
constexpr Size slotSize{300, 44};

void fade(const ObjectBase& object, float alpha, Duration time = 250ms) {
    object.animate({.time = time, .easing = Easing::InOutSine, .alpha = alpha});
}

// The target is counted from where the object stands at the call. A positive distance goes down, a
// negative one up.
void slide(const ObjectBase& object, float down) {
    object.animate({.time = 250ms, .easing = Easing::InOutSine, .y = object.y() + down});
}

// Everything, the result included, is built at the start, and the later steps only move and fade
// it. The token drop reports its arrivals to count, which brings up the button after the last one.
// The first press reveals the result and a later one leads on.
class TokenResolution final : public ScreenWith<TokenDropParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        // This has to be known before buildResult runs, because the losing picture and the room
        // for the header depend on it.
        casinoState_ = app().location.checkPokerXSellValidity();
        const Rect screen = visible();
        const Rect phone = content();
        // The panel keeps to the phone's proportions, and a taller screen lends it half of what it has to spare.
        const float spare = (screen.height - phone.height) / 2;
        // With a phone area 1000 high on a screen of 1200, spare is 100 and the panel is 500 high,
        // with its centre 900 below the phone's top. Without spare height it fills the lowest 400
        // units exactly.
        const Rect panel = Rect::around({phone.centerX(), phone.top() + 0.8F * phone.height + spare},
                                        {screen.width, 0.4F * phone.height + spare});
        // The slot stands directly on the panel, its lower edge on the panel's top.
        const Rect slot = Rect::around({screen.centerX(), panel.top() - slotSize.height / 2}, slotSize);

        ui::background(*this, ui::color::navy);
        for (const char* picture : {"images/tokenSubmissionGradient@3x.png", "images/tokenSubmissionArrows@3x.png"})
            view().image(picture).scaleToWidth(screen.width).anchored(anchor::top).at(screen.at(0.5F, 0));
        title_ = view().image("images/tokenSubmissionText@3x.png").scaleToWidth(520).at(screen.at(0.5F, 0.22F));
        header_ = view()
                      .image("images/tokenSubmissionHeader@3x.png")
                      .scaleToWidth(400)
                      .at(screen.centerX(), screen.top() + 76)
                      .setAlpha(0);
        // Once revealed, the panel's upper half stays at the foot, under the result.
        buildResult(Rect::between(screen.left(), screen.top() + (showsHeader() ? 140 : 60), screen.right(),
                                  screen.bottom() - panel.height / 2));

        // The order of creation is the order of depth: the chute lies behind the tokens, and the
        // panel with its lip lies in front of them.
        chute_ = view().group();
        drawChute(slot);
        drop_.emplace(app(), view().group(),
                      TokenDropOptions{.tokens = params().tokens,
                                       .area = screen,
                                       .slot = slot,
                                       .entrance = phone,
                                       .onArrival = [this](int arrived) { count(arrived); }});
        buildPanel(panel);

        // The cross stands near the corner, and the area that takes the finger lies a little inward of it.
        const float level = screen.top() + 0.1F * phone.height;
        const auto leave = [this] { goToLobby(); };
        // The cross gets an empty touch size, and the separate area below takes the taps with the
        // same action.
        ui::closeCross(view(), ui::Ground::Dark, leave, {.touch = Size{}}).at(phone.at(0.9F, 0).x, level);
        view()
            .tapArea(Rect::around({phone.at(0.85F, 0).x, level}, {0.2F * phone.width, 0.08F * phone.height}))
            .onTap(leave);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::LightTransparent);
            navigation().enterScene(std::nullopt);
        }
    }

    // The token drop is destroyed as the screen begins to leave, not after the transition.
    void hide(Phase phase) override {
        if (phase == Phase::Will)
            drop_.reset();
    }

    bool won() const { return params().cash > 0; }
    // A winner is not offered the casino, whatever the location check said.
    bool offersCasino() const { return casinoState_ && !won(); }
    // Both create and reveal ask this, one to leave 140 units at the top instead of 60, the other
    // to fade the header in. The answers must agree, or the header would overlap the result or
    // leave a gap.
    bool showsHeader() const { return visible().width <= content().width && !(app().device.isIpad() && casinoState_); }

    void buildResult(Rect area) {
        result_ = view().group().setAlpha(0);
        ui::Column column({0, 0});
        if (won()) {
            column.add(result_.image("images/tokenWin@3x.png").scaleToWidth(580));
            column.add(result_.text("CONGRATS!", {.font = ui::font::industry, .size = 68, .color = ui::color::gold}));
            column.add(result_.text(concat("You've won ", dollarText(params().cash), '!'),
                                    {.font = ui::font::industry, .size = 42, .maxWidth = 580}),
                       8);
        } else {
            result_.image(offersCasino() ? "images/tokenResolutionXSell.png" : "images/tokenLoss@3x.png")
                .scaleToWidth(580);
        }
        // The parts are laid out around the origin in sizes of their own, and this step fits the
        // whole group into the area.
        ui::fitInto(result_, area.inset(ui::margin));
    }

    void drawChute(Rect slot) const {
        chute_.rect(visible().below(slot.top()), ui::color::band);
        chute_.image("images/tokenSubmissionSlot@3x.png").setFrame(slot.inset(-16, 0), Fit::Stretch);
    }

    void buildPanel(Rect frame) {
        panel_ = view().rect(frame, ui::color::band);
        // The lip is centred on the panel's top edge, so half of its 14 units reach up over the
        // slot.
        lip_ = view().roundedRect(Rect::around(frame.at(0.5F, 0), {slotSize.width + 48, 14}), 7, ui::color::gold);
        tally_ = view().group().at(frame.center());
        count_ =
            tally_.text("", {.font = ui::font::industry, .size = 130, .color = ui::color::deepBlue, .maxWidth = 560});
        tally_.text("TOKENS ENTERED", {.font = ui::font::industry, .size = 42, .color = ui::color::deepBlue})
            .setY(0.075F * content().height);
        // Held to the screen rather than to the panel, whose foot lies below the edge of a taller screen.
        button_ =
            ui::PillButton(view(), "SEE RESULTS", [this] { pressButton(); }).at(visible().at(0.5F, 0.9F)).setAlpha(0);
    }

    // The number is a running total, shown as "3X" after the third token. The button appears when
    // it equals the number of tokens entered.
    void count(int arrived) const {
        count_.setText(concat(arrived, 'X'));
        if (arrived == params().tokens) {
            slide(tally_, -0.1F * content().height);
            fade(button_, 1);
        }
    }

    void pressButton() {
        // The exchange returns the old value, so just the first press reveals. Later presses go to
        // the casino or the lobby.
        if (!std::exchange(revealed_, true)) {
            reveal();
        } else if (offersCasino()) {
            app().analytics.report("sweepstakesCasinoXsell");
            app().links.openURL(app().settings.casinoServer + "/hiddenvoice/");
        } else {
            goToLobby();
        }
    }

    void reveal() const {
        button_.setLabel(offersCasino() ? "TRY CASINO" : "CONTINUE");
        fade(tally_, 0);
        fade(title_, 0);
        // This brings the panel's centre to the bottom of the screen. With the centre at 800 and
        // the bottom at 1000 it moves down by 200.
        slide(panel_, visible().bottom() - panel_.frame().centerY());
        // The chute and the lip travel a full content height, which takes them out of sight.
        slide(chute_, content().height);
        slide(lip_, content().height);
        if (showsHeader())
            fade(header_, 1);
        fade(result_, 1, 350ms);
    }

    void goToLobby() const { navigation().gotoScene(screens::main, {.time = 400ms}); }

    Image title_;
    Image header_;
    Group result_;
    Group chute_;
    Shape panel_;
    /// The near edge of the slot, which the tokens fall behind.
    Shape lip_;
    Group tally_;
    Text count_;
    ui::PillButton button_;
    // Filled by create and emptied again when the screen starts to hide.
    std::optional<TokenDrop> drop_;
    bool casinoState_ = false;
    bool revealed_ = false;
};

} // namespace

void phone_tokenResolution(Navigation& navigation) {
    navigation.add<TokenResolution>(screens::tokenResolution);
}

} // namespace pikora
