// Opens the pages of the product's website in the in-app browser.
#pragma once

#include "core/params/webView.h"

namespace pikora {

class App;

enum class WebsitePage { Terms, PrivacyPolicy, Rules };

std::string websiteUrl(const App& app, WebsitePage page);

/// Slides the page up over the scene. An overlay on display is lost.
void showWebsitePage(App& app, WebsitePage page, std::string title);
/// The same, but the overlay on display comes back when the page is closed: a profile form with its `formValues`.
void showWebsitePageAndReturn(App& app, WebsitePage page, std::string title,
                              std::optional<ProfileFormValues> formValues = {});

/// The title under which the sign-in screen and the forms show the privacy policy.
inline constexpr const char* privacyPolicyTitle = "Privacy Policy and T&C's";

} // namespace pikora
