// The welcome carousel: three pages about the game, turned by a tap, and the way to sign in.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/website.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"

#include <array>

namespace pikora {
namespace {

constexpr int pageCount = 3;
constexpr float indicatorHeight = 84;
/// The foot of the panel, which holds the button and the terms line.
constexpr float footHeight = 168;

class Primary final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    struct Page {
        Group view;
        Shape bar;
    };

    void create() override {
        const Rect panel = visible().bottomStrip(visible().height * 0.4F);
        const Rect foot = panel.bottomStrip(footHeight);
        const Rect scenery = visible().above(panel.top()).below(visible().top() + indicatorHeight);

        ui::background(*this, ui::color::gold);
        view().image("images/onboardingArrows.png").setFrame(visible().above(panel.top()), Fit::Cover);
        ui::navyPanel(view(), panel);
        for (int index = 0; index < pageCount; ++index)
            addPage(index, scenery, panel.above(foot.top()));
        marker_ = view().image("images/primaryTapToSkip.png");
        turnTo(0);

        view().tapArea(visible().above(foot.top())).onTap([this] { turnPage(); });
        ui::PillButton(view(), "GET STARTED", [this] { getStarted(); },
                       {.size = {content().width * 0.6F, 92}, .fontSize = 45})
            .at(foot.at(0.5, 0.28F));
        view().image("images/primaryBottomText.png").at(foot.at(0.5, 0.78F)).onTap([this] { openTerms(); });

        data().onboardSessionID = 0;
        reportOnboarding("onboardOpen");
    }

    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }

    void addPage(int index, Rect scenery, Rect caption) {
        const Group page = view().group();
        page.image(concat("images/onboarding", index + 1, "Image.png")).setFrame(scenery.inset(0, 8));
        page.image(concat("images/onboarding", index + 1, "Text.png")).at(caption.center());

        const float barTop = visible().top() + (app().device.isAndroid() ? 26 : 66);
        const Rect row = visible().inset(ui::margin - 6, 0).below(barTop).topStrip(8);
        pages_.at(index) = {page, view().roundedRect(row.column(index, pageCount).inset(6, 0), 4, ui::color::navy)};
    }

    void turnTo(int current) {
        current_ = current;
        for (int index = 0; index < pageCount; ++index) {
            pages_.at(index).view.setVisible(index == current);
            pages_.at(index).bar.setAlpha(index == current ? 1 : 0.5F);
        }
        marker_.at(pages_.at(current).bar.frame().center()).moveBy(0, app().device.isAndroid() ? 26 : -26);
    }

    void turnPage() {
        if (current_ + 1 == pageCount)
            return advanceTo(screens::loginLite);
        turnTo(current_ + 1);
        reportOnboarding("onboardSwipe");
    }

    void getStarted() const {
        reportOnboarding("onboardGetStartedSelect");
        advanceTo(screens::loginLite);
    }

    void openTerms() const { app().links.openURL(websiteUrl(app(), WebsitePage::Terms)); }

    std::array<Page, pageCount> pages_;
    Image marker_;
    int current_ = 0;
};

} // namespace

void phone_primary(Navigation& navigation) {
    navigation.add<Primary>(screens::primary);
}

} // namespace pikora
