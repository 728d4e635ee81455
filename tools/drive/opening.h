// Opens any screen directly, with the state that the way to it would have left.
#pragma once

#include "core/screenId.h"
#include "drive/rig/rig.h"

namespace pikora::drive {

/// The screen of this name, of which "scripts." or "scripts.phone_" may be left off; a Failure when there is none.
ScreenName screenNamed(const Rig& rig, const std::string& name);

/// Builds the screen anew and shows it without an effect. No time passes.
void openScreen(Rig& rig, ScreenName screen, const std::optional<std::string>& contestId);

} // namespace pikora::drive
