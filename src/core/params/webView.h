// The parameters of the in-app browser.
#pragma once

#include "core/params/profileForm.h"
#include "core/screenId.h"

namespace pikora {

struct WebViewParams {
    std::string title;
    std::string link;
    /// The overlay whose place the web view takes; closing the page shows it again.
    std::optional<ScreenName> previousScreen;
    /// The unsaved state of that overlay, when it is a profile form.
    std::optional<ProfileFormValues> formValues;
};

} // namespace pikora
