// The page that holds the place of a race's own breakdown, and leads to the race's results.
#include "core/app.h"
#include "core/screens.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr Color greenFlag = Color::hex(0x04FC35);

class ContestBreakdownNASCAR final : public Screen {
public:
    using Screen::Screen;

private:
    // The title and the home button are black, to stand out from the bright green ground.
    void create() override {
        ui::background(*this, greenFlag);
        const ui::TitleBar bar = ui::titleBar(*this, {.title = "Contest Breakdown NASCAR"});
        bar.title.setColor(Color::black());
        view().image("images/shareImageNASCAR.png").scaleToWidth(440).at(bar.body.at(0.5F, 0.45F));
        // The delay of 350 ms comes before the slide, so the results are in place about 600 ms
        // after the tap.
        const auto toResults = [this] {
            navigation().gotoScene(screens::resultsNASCAR,
                                   {.effect = Effect::SlideDown, .time = 250ms, .delay = 350ms});
        };
        ui::iconButton(view(), "images/home.png", 48, Color::black(), toResults)
            .setTouchSize(ui::cornerExit.of(visible().size()))
            .at(bar.leftSlot());
    }

    void show(Phase phase) override {
        if (phase != Phase::Will)
            return;
        // The status bar belongs to the whole app, so what is set here has to be undone in hide.
        app().phone.setStatusBar(StatusBar::DarkTransparent);
        // Runs at the first phase, before the page is fully shown; the home button's gotoScene
        // names the same scene.
        navigation().enterScene(screens::resultsNASCAR);
    }

    void hide(Phase phase) override {
        // Set back as the page begins to leave, not after, so that the next screen does not come
        // in under the dark style.
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }
};

} // namespace

void phone_contestBreakdownNASCAR(Navigation& navigation) {
    navigation.add<ContestBreakdownNASCAR>(screens::contestBreakdownNASCAR);
}

} // namespace pikora
