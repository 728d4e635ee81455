// A box of running text in which each call may bring its own size, colour and weight. Its lines are 14 apart
// whatever the size, so it suits small print only.
#pragma once

#include "engine/display.h"

namespace pikora::ui {

/// The pieces between the separators, empty ones too.
std::vector<std::string> textSplitter(std::string_view text, std::string_view separator);

class TextStyler {
public:
    /// Draws the empty box, measured against the content area.
    TextStyler(const Group& parent, Rect content);

    /// Goes on after the last word so far. The colour is "blue" or else black; the font "b" is bold.
    void textStyler(std::string_view text, float fontSize, std::string_view colour, std::string_view font);

private:
    Shape box_;
    Group words_;
    /// Where the next word starts if it fits.
    Point pen_;
};

} // namespace pikora::ui
