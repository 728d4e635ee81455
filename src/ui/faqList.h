// A scrolling list of questions, each of which opens to show its answer and closes again on a second tap.
#pragma once

#include "engine/display.h"
#include "model/faq.h"
#include "ui/style.h"

namespace pikora::ui {

/// On a light ground each question is a card; on a dark one it has a plus sign and a line under it.
void faqList(const Group& parent, Rect frame, std::span<const FaqSection> sections, Ground ground);

} // namespace pikora::ui
