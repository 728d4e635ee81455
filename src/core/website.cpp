/*
 * Builds a page's address from the websiteServer setting and shows it in the webView overlay. The
 * returning variant also passes along the name of the overlay it covers and the form values, so
 * that closing the page can lead back to them.
 */
#include "core/website.h"

#include "core/app.h"
#include "core/navigation.h"
#include "core/screens.h"
#include "core/settings.h"

namespace pikora {
namespace {

const char* pathOf(WebsitePage page) {
    switch (page) {
    case WebsitePage::Terms: return "/terms.html";
    case WebsitePage::PrivacyPolicy: return "/privacyPolicy.html";
    case WebsitePage::Rules: return "/sportRules.html";
    }
    // A value outside the enum yields the bare website address.
    return "";
}

void showWebView(App& app, WebViewParams params) {
    app.navigation.showOverlay(screens::webView, {Effect::SlideUp, 250ms}, std::move(params));
}

} // namespace

std::string websiteUrl(const App& app, WebsitePage page) {
    return app.settings.websiteServer + pathOf(page);
}

void showWebsitePage(App& app, WebsitePage page, std::string title) {
    showWebView(app, {.title = std::move(title), .link = websiteUrl(app, page)});
}

void showWebsitePageAndReturn(App& app, WebsitePage page, std::string title,
                              std::optional<ProfileFormValues> formValues) {
    // Has to be read before showWebView, which puts the web view in this overlay's place.
    const ScreenName overlay = app.navigation.currentOverlay();
    showWebView(app, {.title = std::move(title),
                      .link = websiteUrl(app, page),
                      .previousScreen = overlay ? std::optional(overlay) : std::nullopt,
                      .formValues = std::move(formValues)});
}

} // namespace pikora
