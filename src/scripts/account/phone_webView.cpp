// The in-app browser: one web page under a title bar.
#include "core/app.h"
#include "core/params/webView.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "engine/mediaViews.h"
#include "platform/dialogs.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// The switch has no default, so a compiler can warn when a new event lacks a name. Other, and any
// value outside the list, reaches the last return.
const char* nameOf(WebEvent event) {
    switch (event) {
    case WebEvent::Loaded: return "loaded";
    case WebEvent::Link: return "link";
    case WebEvent::Failed: return "failed";
    case WebEvent::Other: break;
    }
    return "other";
}

class WebViewScreen final : public ScreenWith<WebViewParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        ui::background(*this);
        const auto bar = ui::titleBar(*this, {.title = params().title,
                                              .onClose = [this] { leave(); },
                                              .exitTouch = ui::ScreenShare{0.23F, 0.08F}.of(visible().size())});
        ui::divider(view(), bar.frame.left(), bar.frame.right(), bar.frame.bottom() - 1);
        failure_ = view()
                       .text("The page could not be loaded.", {.color = ui::color::slate})
                       .at(bar.body.at(0.5, 0.4F))
                       .setVisible(false);
        // The page is created after the message and over the same body, so the message can be seen
        // while the page is hidden.
        page_ = WebView::create(view(), bar.body, app().media, [this](WebEvent event) { onEvent(event); });
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            page_.setVisible(false);
            app().dialogs.setActivityIndicator(true);
            return;
        }
        // Loading waits for Did, after Will has hidden the page and put up the activity indicator,
        // so the events that undo both come later.
        page_.load(params().link);
        navigation().backFunc = {app(), [&navigation = navigation()] { navigation.hideOverlay(); }};
    }

    void hide(Phase phase) override {
        if (phase != Phase::Will)
            return;
        // The user may leave before the page has answered, so the indicator is taken down here
        // too.
        app().dialogs.setActivityIndicator(false);
        if (navigation().currentScene() == screens::help)
            app().screenCalls.viewWillAppear();
    }

    // A link event changes nothing on screen. A failure shows the message only if no page is
    // visible: when one has loaded and a later load fails, the old page stays. A load after a
    // failure shows the page and hides the message.
    void onEvent(WebEvent event) const {
        app().log("Web view event: ", nameOf(event));
        if (event == WebEvent::Link)
            return;
        app().dialogs.setActivityIndicator(false);
        if (event != WebEvent::Failed)
            page_.setVisible(true);
        failure_.setVisible(!page_.isVisible());
    }

    void leave() const {
        const auto& previous = params().previousScreen;
        if (!previous)
            return close();
        // The form is reopened with the values it passed along, so what was filled in there is not
        // lost by reading a page.
        navigation().open(*previous, Shown::AsOverlay, ProfileFormParams{params().formValues},
                          {Effect::SlideUp, 250ms});
    }

    WebView page_;
    Text failure_;
};

} // namespace

void phone_webView(Navigation& navigation) {
    navigation.add<WebViewScreen>(screens::webView);
}

} // namespace pikora
