// An early carousel of featured contests. Its pages are samples, and show nothing of the server's.
#include "base/lists.h"
#include "base/text.h"
#include "core/screens.h"
#include "core/stageBackground.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/pager.h"
#include "ui/titleBar.h"

#include <array>
#include <cmath>

namespace pikora {
namespace {

constexpr const char* stadium = "images/footballBg@3x.png";
constexpr int pageCount = 3;
constexpr float leastSwipe = 25;
constexpr Duration turnTime = 500ms;
constexpr Size buttonSize{440, 80};

class Landing final : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

private:
    void create() override {
        const Rect screen = visible();
        ui::background(*this, mainBackgroundColor);
        for (Image& background : backgrounds_)
            background =
                view().image(stadium).setFrame(screen, Fit::Cover).setBlur(64).setTint(ui::color::slate).setAlpha(0);
        backgrounds_.front().setAlpha(1);
        const auto bar = ui::titleBar(*this, {.title = "Featured Contests", .ground = ui::Ground::Dark});
        dots_ =
            ui::PageDots(view(), pageCount, ui::color::mist).tintSelected(ui::color::white).at(bar.frame.at(0.5, 1));

        const Point buttons = screen.at(0.5, 0.79F);
        addPages(bar.body.above(buttons.y - buttonSize.height / 2).inset(36));
        view().tapArea(screen.topStrip(screen.height * 0.9F)).onTouch([this](const Touch& touch) {
            onSwipe(touch);
            return true;
        });
        addFundsButton().at(buttons);
        const auto toLobby = [this] { navigation().gotoScene(screens::main, {Effect::SlideLeft, 250ms}); };
        ui::PillButton(view(), "Go To Lobby", toLobby, {.size = buttonSize}).at(buttons + Point{0, 104});
        tick();
    }

    void show(Phase phase) override {
        OnboardingScreen::show(phase);
        if (phase == Phase::Did && !std::exchange(counting_, true))
            every(1s, [this] { tick(); });
    }

    void addPages(Rect area) {
        const float side = std::min(content().width * 0.8F, area.height);
        const Rect card = Rect::around({}, {side, side});
        strip_ = view().group();
        const auto page = [&](float index) {
            return strip_.group().at(area.center() + Point{index * visible().width, 0});
        };
        drawContestCard(page(0), card);
        drawTestCard(page(1), card, "images/userImage3.png");
        drawTestCard(page(2), card, "images/iconFootball@3x.png");
    }

    void drawContestCard(const Group& page, Rect card) {
        page.image(stadium).setFrame(card, Fit::Cover).setRadius(ui::cardRadius);
        page.roundedRect(card, ui::cardRadius, ui::color::navy.withAlpha(0.2F))
            .setStroke(2, ui::color::mist.withAlpha(0.4F));
        const Rect badge = Rect::around({card.right() - 56, card.top() + 56}, {76, 76});
        page.roundedRect(badge, 16, ui::color::red);
        page.image("images/iconFootball@3x.png").setFrame(badge.inset(12));

        const Rect band = card.inset(14).bottomStrip(116);
        page.roundedRect(band, 16, ui::color::navy);
        const auto figure = [&](const char* label, const char* value, float across) {
            page.text(label, {.size = 22, .color = ui::color::mist, .align = Align::Left}).at(band.at(across, 0.26F));
            return page.text(value, {.font = ui::font::oswaldMedium, .size = 44, .align = Align::Left})
                .at(band.at(across, 0.66F));
        };
        countdown_ = figure("Start Time", "", 0.05F);
        const Text buyIn = figure("Buy In", "$25", 0.52F);
        page.text("+$3.50", {.font = ui::font::oswald, .size = 24, .color = ui::color::yellow, .align = Align::Left})
            .at(buyIn.right() + 10, buyIn.y() + 7);
        page.image("images/iconArrow@2x.png").scaleToHeight(32).at(band.at(0.94F, 0.5));
    }

    static void drawTestCard(const Group& page, Rect card, const File& picture) {
        page.roundedRect(card, ui::cardRadius, {ui::color::deepBlue, ui::color::navy})
            .setStroke(2, ui::color::mist.withAlpha(0.4F));
        page.circle(card.at(0.5, 0.4F), 130, ui::color::blue);
        page.image(picture).setSize({190, 190}).setRadius(95).at(card.at(0.5, 0.4F));
        page.text("Contest Test", {.font = ui::font::industry, .size = 44}).at(card.at(0.5, 0.81F));
    }

    Group addFundsButton() const {
        const Group button = view().group();
        button.roundedRect(Rect::around({}, buttonSize), buttonSize.height / 2, ui::color::navy.withAlpha(0.3F))
            .setStroke(3, ui::color::white);
        button.text("Add Funds", {.font = ui::font::oswald, .size = 34});
        return button.onPress([button] { button.animate({.time = 200ms, .scale = 1.05F}); });
    }

    void onSwipe(const Touch& touch) {
        const float way = touch.position.x - touch.start.x;
        if (touch.phase == Touch::Phase::Ended && std::abs(way) > leastSwipe)
            turnTo(way < 0 ? page_ + 1 : page_ - 1);
    }

    void turnTo(int page) {
        if (turning_ || !elementAt(backgrounds_, page))
            return;
        const auto fade = [this](int index, float alpha) {
            elementOrEmpty(backgrounds_, index)
                .animate({.time = turnTime, .easing = Easing::InOutQuad, .alpha = alpha});
        };
        fade(std::exchange(page_, page), 0);
        fade(page, 1);
        dots_.select(page);
        strip_.animate(
            {.time = turnTime, .easing = Easing::InOutQuad, .x = -visible().width * static_cast<float>(page)});
        turning_ = true;
        after(turnTime, [this] { turning_ = false; });
    }

    void tick() {
        timeLeft_ = std::max(timeLeft_ - 1s, 0s);
        const std::chrono::hh_mm_ss clock(timeLeft_);
        countdown_.setText(concat(zeroPadded(clock.hours().count(), 2), ':', zeroPadded(clock.minutes().count(), 2),
                                  ':', zeroPadded(clock.seconds().count(), 2)));
    }

    std::array<Image, pageCount> backgrounds_;
    ui::PageDots dots_;
    Group strip_;
    Text countdown_;
    std::chrono::seconds timeLeft_ = 9626s;
    int page_ = 0;
    bool counting_ = false;
    bool turning_ = false;
};

} // namespace

void phone_landing(Navigation& navigation) {
    navigation.add<Landing>(screens::landing);
}

} // namespace pikora
