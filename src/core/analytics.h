// Reports what the user does to the native bridge, and to the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pikora {

class App;

class Analytics {
public:
    using Label = std::optional<std::string>;

    explicit Analytics(App& app) : app_(app) {}

    /// The categories are "userAction", "system" and "watchLive". `value` is the time in epoch seconds.
    void reportAnalytics(const std::string& category, const std::string& action, const Label& label,
                         std::int64_t value) const;

    /// A "userAction" of the signed-in user, now.
    void report(const std::string& action) const;
    /// A "userAction" with another label than the user's id, now.
    void report(const std::string& action, const Label& label) const;
    /// The label of the events before sign-in and of the conversion: onboardSessionID.
    Label onboardingLabel() const;

private:
    App& app_;
};

} // namespace pikora
