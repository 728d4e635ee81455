// The game in six illustrated steps.
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "engine/scrollView.h"
#include "engine/stage.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

#include <array>

namespace pikora {
namespace {

struct Step {
    const char* title;
    const char* text;
};

constexpr auto steps = std::to_array<Step>({
    {"Play For Free", "Games run all week long. Play them for free to win real cash prizes."},
    {"Make Your Predictions", "Each game is just six quick picks."},
    {"Follow Along Live", "While the games are live,\nsee how your picks compare\nwith the rest of the field."},
    {"Win The Jackpot", "Get all six picks right and the jackpot is yours."},
    {"Guaranteed Weekly Prizes", "Nobody hit the jackpot?\nA consolation prize is always paid."},
    {"Get Your Cash", "Cash out to your PayPal account\nat any time, from $10."},
});

class HowToPlay final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const float width = visible().width;
        const Group page = ScrollView::create(view(), visible(), {.endMargin = 120}).content();
        ui::Column column({width / 2, 0});
        // This bar is drawn on the page, so it scrolls away with the steps. Skipping its height
        // less 48, and then the 56 before a picture, puts the first picture 8 units below the bar:
        // for a bar 120 high, at 72 + 56 = 128.
        column.skip(ui::titleBar(page, {0, 0, width, visible().height}, {.title = "HOW IT WORKS "}).frame.height - 48);

        const TextStyle titleStyle{.font = ui::font::oswaldMedium, .size = 42, .color = ui::color::deepBlue};
        const TextStyle textStyle{.size = 27, .color = ui::color::slate, .width = 500, .lineSpacing = 1.1F};
        for (int number = 1; const Step& step : steps) {
            // A step on its own ground of the page's paper is one opaque piece, which a scroll only copies anew.
            const Group piece = page.group();
            // The ground is created first so that it lies behind the picture and the texts, but
            // its height is unknown until the column has placed them. It therefore starts empty
            // and gets its frame at the end of the pass.
            const Shape ground = piece.rect({}, ui::color::paper);
            const Image picture = column.add(
                piece.image(concat("images/howItWorks", number++, "@3x.png")).scaleToWidth(0.6F * width), 56);
            column.add(piece.text(step.title, titleStyle), 16);
            column.add(piece.text(step.text, textStyle), 10);
            ground.setFrame(Rect::between(0, picture.top(), width, column.bottom()));
        }
        // The way out reaches over a third of the width; its height is the house's.
        const Point corner = ui::titleBar(*this, {}).rightSlot();
        // The cross hangs on the screen's view and not on the page, so it stays in its corner
        // while the steps scroll. On a screen 750 wide its touch area is 262.5 by 110.
        ui::closeCross(view(), ui::Ground::Light, [this] { leave(); }, {.touch = Size{0.35F * visible().width, 110}})
            .at(corner);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            app().phone.setStatusBar(StatusBar::DarkTransparent);
            navigation().enterScene(screens::help);
        }
    }

    void leave() const {
        app().stage.clearFocus();
        // The flag is read and cleared in one step. A visit that began with showTutorial set
        // leaves for the lobby, and the next one, finding it false, leaves for the help hub.
        if (std::exchange(data().showTutorial, false))
            navigation().gotoScene(screens::main, {Effect::SlideLeft});
        else
            navigation().gotoScene(screens::help, {Effect::SlideDown});
    }
};

} // namespace

void phone_howToPlay(Navigation& navigation) {
    navigation.add<HowToPlay>(screens::howToPlay);
}

} // namespace pikora
