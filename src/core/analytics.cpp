#include "core/analytics.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "platform/qrxlibrary.h"

namespace pikora {

void Analytics::reportAnalytics(const std::string& category, const std::string& action, const Label& label,
                                std::int64_t value) const {
    app_.log("Analytics: ", category, ' ', action, ' ', label.value_or("-"), ' ', value);
    if (!app_.qrxlibrary)
        return;
    if (category == "watchLive")
        app_.qrxlibrary->reportWatchLive();
    else
        app_.qrxlibrary->reportAnalytics(category, action, label, value);
}

void Analytics::report(const std::string& action) const {
    report(action, app_.data.userUrlId);
}

void Analytics::report(const std::string& action, const Label& label) const {
    reportAnalytics("userAction", action, label, app_.loop.epochSeconds());
}

Analytics::Label Analytics::onboardingLabel() const {
    const auto& session = app_.data.onboardSessionID;
    return session ? Label(concat(*session)) : std::nullopt;
}

} // namespace pikora
