// The one door into the screens: nothing else of scripts/ is included from outside it.
#pragma once

namespace pikora {

class Navigation;

/// Adds every screen of the game.
void registerScreens(Navigation& navigation);

} // namespace pikora
