// A vertical list that draws each row only when it comes near the window, so that a thousand friends cost no more
// time, and no more downloads, than the few who are seen.
//
// A row is drawn once and kept. Its drawing may run long after it was added, for as long as the list is on the
// screen; the RowList itself is needed only while rows are added.
#pragma once

#include "engine/scrollView.h"

namespace pikora {

class RowList {
public:
    using Draw = std::function<void(const Group& row, Rect frame)>;

    RowList(const Group& parent, Rect frame);

    /// Appends a row across the list's width.
    void add(float height, Draw draw) const;
    /// A row of quiet text in the middle.
    void addMessage(std::string text) const;
    /// The heading of the rows that follow.
    void addCaption(std::string text, Align align = Align::Left) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

inline constexpr float captionHeight = 56;

/// A small grey heading at one end of `frame`, with a line under it.
void listCaption(const Group& parent, Rect frame, std::string text, Align align = Align::Left);
/// What stands in place of rows, in the middle of `frame`.
Text listMessage(const Group& parent, Rect frame, std::string text);

} // namespace pikora
