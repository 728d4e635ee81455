// The logo of a team of the score feed.
#pragma once

#include "engine/display.h"
#include "model/sportEvent.h"

namespace pikora {

class App;

/// A placeholder until the logo arrives; it is cached under the team's id followed by `cacheEnding`.
/// College teams have no logo, and get a handle to nothing.
Image teamLogo(App& app, const Group& parent, const SportEvent& game, const SportTeam& team,
               std::string_view cacheEnding);

} // namespace pikora
