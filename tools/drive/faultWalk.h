// Plays a flow once as it is, and then again for each request that it made, broken in each way in turn: offline,
// refused, failing, empty, a web page, and each member of the reply missing, null or of another type.
//
// Each run is a process of its own. It fails on a crash, a sanitizer report or a hang, and when the app, once the
// network is sound again, shows the activity indicator, a blank screen, or a screen that it cannot leave. Where a
// broken run first parts from the flow is told, not failed: the flow expects the sound replies.
#pragma once

#include "drive/driver.h"

#include <filesystem>

namespace pikora::drive {

/// Launches an app, drives it and returns the exit code.
using Launcher = std::function<int(const std::function<int(Driver&)>& drive)>;

struct FaultWalk {
    std::filesystem::path flow;
    /// The options that replay a run, as in a flow's header.
    std::string options;
    std::size_t jobs = 1;
    /// Only the requests whose paths start so; all when there are none.
    std::vector<std::string> onlyPaths;
};

/// Call it before Qt has been started. Prints one line of JSON a run, and a summary; 0 when no run failed.
int walkFaults(const FaultWalk& walk, const Launcher& launch);

} // namespace pikora::drive
