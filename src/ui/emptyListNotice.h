// What a list says when there is nothing in it.
#pragma once

#include "engine/display.h"

namespace pikora::ui {

/// A white icon on a pale disc; answers its center. `list` is the size of the view that `content` scrolls in.
Point emptyListIcon(const Group& content, Size list, const File& icon);
/// The same, above a sentence.
void emptyListNotice(const Group& content, Size list, const File& icon, std::string text);

} // namespace pikora::ui
