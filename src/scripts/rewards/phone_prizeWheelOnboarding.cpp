// Introduces the prize wheel in five pictures, and leads on to the profile that the wheel asks for.
// It is a scene after signing in, and an overlay when the lobby's Rewards item opens it.
#include "base/text.h"
#include "core/account.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/wheel.h"
#include "scripts/rewards/stepBars.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"

namespace pikora {
namespace {

// Steps through numbered pictures with one button, and after the last opens the profile form as an
// overlay; SKIP leaves the whole introduction to the wheel service. The pictures and step bars
// live in page_, which is cleared and refilled for each page, while the two buttons sit on the
// view itself and survive the redraw. Opening the screen and each step to a further picture are
// reported to analytics.
class PrizeWheelOnboarding final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        app().account.retrieveUserInfo();

        ui::navyBackground(*this);
        page_ = view().group();
        ui::PillButton(view(), "CONTINUE", [this] { goOn(); }).at(visible().centerX(), visible().bottom() - 160);
        ui::textButton(view(), "SKIP", [this] { app().wheel.skipOnboarding(); },
                       {.font = ui::font::oswald, .size = 30, .color = ui::color::mist})
            .at(visible().centerX(), visible().bottom() - 66);
        drawPage();

        // The session number is reset before the opening report, so that this report and those of
        // the later pages all follow the reset.
        data().onboardSessionID = 0;
        report("onboardOpen");
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }

    void drawPage() const {
        // Keeps the lowest 220 free for the buttons, which are placed 160 and 66 above the bottom
        // edge.
        const Rect area =
            Rect::between(visible().left(), visible().top() + 56, visible().right(), visible().bottom() - 220);
        page_.clear();
        page_.image("images/onboardingPrizeWheelArrows.png").scaleToWidth(area.width).at(area.at(0.5F, 0.6F));
        // The page number is part of the file name, so page 3 shows onboardingPrizeWheel3.png, and
        // there must be a picture for each number up to introductionPages.
        page_.image(concat("images/onboardingPrizeWheel", pageNumber_, ".png")).setFrame(area);
        stepBars(page_, visible(), pageNumber_);
    }

    void goOn() {
        // Tested before the increment, so the number never passes the last picture. With five
        // pages, a press on page 4 draws page 5, and a press on page 5 opens the profile without a
        // swipe report.
        if (pageNumber_ == introductionPages) {
            navigation().showOverlay(screens::prizeWheelUserDetailsOnboarding);
            return;
        }
        ++pageNumber_;
        drawPage();
        report("onboardSwipe");
    }

    void report(const std::string& action) const { app().analytics.report(action, app().analytics.onboardingLabel()); }

    Group page_;
    // Counts from 1, as the picture names do.
    int pageNumber_ = 1;
};

} // namespace

void phone_prizeWheelOnboarding(Navigation& navigation) {
    navigation.add<PrizeWheelOnboarding>(screens::prizeWheelOnboarding);
}

} // namespace pikora
