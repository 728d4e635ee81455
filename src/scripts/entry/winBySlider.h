// The strip of "win by" ranges that the user drags toward a team: ranges n to 1, no pick, then 1 to n.
#pragma once

#include "engine/scrollView.h"
#include "model/question.h"

namespace pikora {

/// A range written in the glyphs of one set, "Large Points" or "Scoreboard Points", and centred on its own origin.
class RangeGlyphs : public Handle<RangeGlyphs> {
public:
    RangeGlyphs() = default;
    RangeGlyphs(const Group& parent, std::string_view set, const QuestionRange& range, float maxWidth);

    RangeGlyphs setTint(Paint tint) const;

private:
    std::vector<Sprite> glyphs_;
    /// The numbers that the sheet has no glyph for.
    std::vector<Text> texts_;
};

struct WinBySliderOptions {
    /// From the middle, as in model/picks.h.
    int position = 0;
    /// Hears each position that comes nearest to the window, while the strip is still moving too.
    std::function<void(int position)> onMove;
    std::function<void()> onTouchDown;
};

class WinBySlider : public Handle<WinBySlider> {
public:
    WinBySlider() = default;
    WinBySlider(const Group& parent, Rect frame, const std::vector<QuestionRange>& ranges, WinBySliderOptions options);

    /// Sways from side to side, too little to pick anything, for as long as `goesOn` says so. A finger ends it, and a
    /// strip that holds a pick stays still.
    void swing(const std::function<bool()>& goesOn) const;

private:
    struct State;
    /// The strip's own listener keeps it.
    std::weak_ptr<State> state_;
};

} // namespace pikora
