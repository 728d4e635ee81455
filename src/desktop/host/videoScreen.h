// Android's own full-screen video player, to which the bridge hands a clip.
#pragma once

#include "engine/display.h"

namespace pikora::platform {
class Media;
}

namespace pikora::desktop {

/// Plays until the clip ends or the user closes it, and then removes the group that it returns.
Group showVideoScreen(const Group& layer, Rect screen, platform::Media& media, const std::string& title,
                      const std::string& url);

} // namespace pikora::desktop
