// What shows behind every screen: navy, with three shapes that drift to and fro.
#pragma once

#include "base/geometry.h"

namespace pikora {

class Stage;

inline constexpr Color mainBackgroundColor = Color::hex(0x001933);

void drawStageBackground(Stage& stage);

} // namespace pikora
