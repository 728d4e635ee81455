// Links that leave the app.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

class App;

class Links {
public:
    explicit Links(App& app) : app_(app) {}

    void openURL(const std::string& url) const;
    /// Opens the sportsbook by its attribution link. `sourceId` is the placement's, from Settings::xSellSourceIds.
    void launchXSell(int sourceId, std::string_view adSet = "") const;

private:
    App& app_;
};

} // namespace pikora
