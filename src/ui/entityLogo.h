// The picture of a team, an athlete, a race car or a driver, from the content host.
#pragma once

#include "engine/display.h"
#include "model/cdnPath.h"

namespace pikora {
class App;
}

namespace pikora::ui {

/// The placeholder, until the entity's picture arrives.
Image entityLogo(App& app, const Group& parent, const Entity& entity, float size,
                 PictureSize source = PictureSize::Thumbnail);

} // namespace pikora::ui
