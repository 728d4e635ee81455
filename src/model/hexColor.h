// The colours of teams and of contest themes, which arrive as texts.
#pragma once

#include "base/geometry.h"

#include <optional>
#include <string_view>

namespace pikora {

/// Reads "ff8000" or "#FF8000", ignoring what follows the sixth digit. Nothing for a text that is no colour, so
/// that the caller's own default holds.
std::optional<Color> hex2rgb(std::string_view text);

} // namespace pikora
