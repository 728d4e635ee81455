// What a list says when there is nothing in it.
#pragma once

#include "engine/display.h"

namespace pikora {

/// A white icon on a pale disc, above a sentence. `list` is the size of the view that `content` scrolls in.
void emptyListNotice(const Group& content, Size list, const File& icon, std::string text);

} // namespace pikora
