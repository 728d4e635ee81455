// What `open` gives a screen that expects more than the app's usual state.
#pragma once

#include "core/screenId.h"
#include "model/contest.h"

#include <any>
#include <functional>

namespace pikora {
class App;
}

namespace pikora::drive {

/// Where the user stands with a contest.
enum class Progress {
    /// It is open, and they have no entry.
    NotEntered,
    /// It is open, and they have one.
    Entered,
    /// They have an entry, and it has locked.
    Played,
};

bool isStandard(const Contest& contest);

struct Sample {
    std::vector<ScreenName> screens;
    /// The contest to use when the flow names none. The kind counts for more than the progress.
    bool (*kind)(const Contest&) = isStandard;
    Progress progress = Progress::NotEntered;
    /// Does what the screen before would have done, once the contest is current. What it requests is waited for.
    std::function<void(App&)> prepare;
    /// Of the screen's own parameter type.
    std::any params;
};

/// A screen without a row of its own gets the defaults. The parameters may depend on the current contest.
Sample sampleFor(ScreenName screen, const App& app);

} // namespace pikora::drive
