// The help hub: the walkthrough, the FAQ, the game's profiles and its legal pages. It is an overlay when the account
// screen opens it and a scene when the walkthrough or the FAQ returns to it.
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/appVersion.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "core/screenCalls.h"
#include "core/settings.h"
#include "core/website.h"
#include "engine/stage.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr float footHeight = 250;

class Help final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto bar = ui::titleBar(
            *this, {.title = "INFO", .onClose = [this] { leave(); }, .exitTouch = ui::cornerExit.of(visible().size())});
        // The bar is given a title, but it is drawn fully transparent, so no heading is seen.
        bar.title.setAlpha(0);

        const Rect foot = visible().bottomStrip(footHeight);
        // The topics start 24 units above the bar's lower edge, so the upper one overlaps the bar.
        // As it is drawn later it would lie over the bar, which is why the bar is brought to the
        // front once everything else is drawn.
        const Rect topics = Rect::between(foot.left(), bar.frame.bottom() - 24, foot.right(), foot.top());
        drawTopic(topics.above(topics.centerY()), "images/navHelp@3x.png", "How it Works", screens::howToPlay);
        ui::divider(view(), topics.at(0.15F, 0).x, topics.at(0.85F, 0).x, topics.centerY());
        drawTopic(topics.below(topics.centerY()), "images/navHowItWorks@3x.png", "FAQs", screens::faq);
        drawFoot(foot);
        bar.view.toFront();

        // The web view raises this call when it hides while help is the current scene. The
        // subscription then repeats what show() does in its Will phase.
        app().screenCalls.viewWillAppear.subscribe({*this, [this] { viewWillAppear(); }});
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            viewWillAppear();
        else
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    void viewWillAppear() const { navigation().enterScene(screens::main); }

    // The picture and its label are stacked around the origin at their natural sizes, and the
    // finished group is then fitted into the area less 24 units a side. The touch area is set
    // apart from the drawing: in an area of 750 by 400 it is 375 by 400, however small the picture
    // turns out.
    void drawTopic(Rect area, const char* picture, const char* label, ScreenName scene) const {
        const Group topic = view().group();
        ui::Column column({});
        column.add(topic.image(picture).scaleToHeight(260));
        column.add(topic.text(label, {.font = ui::font::oswaldMedium, .size = 42, .color = ui::color::deepBlue}), 10);
        ui::fitInto(topic, area.inset(24));
        topic.setTouchSize({area.width / 2, area.height}).onPress([this, scene] {
            navigation().gotoScene(scene, {Effect::SlideUp});
        });
    }

    // The links and the build version stand at shares of the foot: with a height of 250, a share
    // of 0.6 is 150 units below its top and 0.84 is 210. The icons use a fixed 66, so a change of
    // footHeight moves the two differently.
    void drawFoot(Rect foot) const {
        view().rect(foot, ui::color::band);
        const SocialProfileUrls& profiles = app().settings.socialProfileUrls;
        ui::row({profileIcon("Twitter", profiles.twitter), profileIcon("Instagram", profiles.instagram)}, 40,
                {foot.centerX(), foot.top() + 66});
        pageLink("Terms", WebsitePage::Terms).at(foot.at(0.25F, 0.6F));
        pageLink("Privacy", WebsitePage::PrivacyPolicy).at(foot.at(0.5F, 0.6F));
        pageLink("Rules", WebsitePage::Rules).at(foot.at(0.75F, 0.6F));
        view()
            .text("Build Version: " + appVersion(app()), {.size = 20, .color = ui::color::slate})
            .at(foot.at(0.5F, 0.84F))
            .onTap([this] {
                // The flag is read at the tap and not when the screen is built, so a change of it
                // counts at once. Without it a tap does nothing.
                if (data().onStaging)
                    navigation().showOverlay(screens::applicationDebug);
            });
    }

    Image profileIcon(const char* service, const std::string& url) const {
        return ui::iconButton(view(), concat("images/icon", service, "@3x.png"), 72, ui::color::white,
                              [this, url] { app().links.openURL(url); });
    }

    Text pageLink(const char* label, WebsitePage page) const {
        return ui::textButton(view(), label, [this, label, page] { showWebsitePage(app(), page, label); },
                              {.font = ui::font::proximaSemibold, .size = 28, .color = ui::color::deepBlue});
    }

    // With main as the current scene the hub just closes itself, fading for 400 ms. With any other
    // it goes to the account screen instead.
    void leave() const {
        app().stage.clearFocus();
        app().analytics.report("infoExit");
        if (navigation().currentScene() == screens::main)
            close({Effect::Fade, 400ms});
        else
            navigation().gotoScene(screens::more);
    }
};

} // namespace

void phone_help(Navigation& navigation) {
    navigation.add<Help>(screens::help);
}

} // namespace pikora
