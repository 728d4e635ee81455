// Chooses what follows an accepted entry: a campaign's interstitial, an odds screen or the plain confirmation.
#pragma once

#include "core/screenId.h"

#include <optional>

namespace pikora {

class App;

class PostEntry {
public:
    explicit PostEntry(App& app) : app_(app) {}

    /// Leaves the chosen campaigns in `currentContest` and the games on offer in `oddsEvents`, where the named
    /// screen reads them. The interstitial asks with false when it is closed.
    ScreenId<> getPostEntryScreen(bool allowInterstitial);

    /// Follows a campaign's "pikora://contest/" link: makes that contest current, restores the user's entry in it
    /// and names the pick screen. Nothing, and no change, unless the contest is listed and open.
    std::optional<ScreenId<>> checkforDeeplinkContest(std::string_view link);

private:
    App& app_;
};

} // namespace pikora
