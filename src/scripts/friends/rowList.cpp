/*
 * Stacks rows as they are added, but runs a row's drawing only once it comes within reach of the
 * window. The scroll handler and add() both end in State::follow, which finds the range of rows
 * now in reach, hides those that left it, and draws or shows those inside. The scroll handler
 * holds its own share of the state, which is why it can go on without the RowList.
 */
#include "scripts/friends/rowList.h"

#include "ui/backgrounds.h"

#include <span>

namespace pikora {
namespace {

/// Rows this far beyond the window are drawn too, which gives their pictures time to arrive.
constexpr float lookAhead = 600;
constexpr float messageHeight = 180;

} // namespace

struct RowList::State {
    struct Row {
        Rect frame;
        Draw draw;
        Group view;
    };

    ScrollView view;
    Size window;
    std::vector<Row> rows;
    /// The rows from `first` up to `last` are shown. The others are hidden, or have never been drawn.
    std::size_t first = 0;
    std::size_t last = 0;

    // Finds by binary search the first row that ends below `y`, or rows.size() if there is none.
    // This relies on the rows lying in order down the list, which add() keeps by stacking them.
    std::size_t rowAt(float y) const {
        const auto isAbove = [y](const Row& row) { return row.frame.bottom() <= y; };
        return static_cast<std::size_t>(std::ranges::partition_point(rows, isAbove) - rows.begin());
    }

    void follow(float offset) {
        const std::size_t from = rowAt(offset - lookAhead);
        // The row at the lower edge counts too, hence the + 1. With rows 100 high, a window of
        // 1000 and an offset of 2000, `from` is rowAt(1400) = 14 and `to` is rowAt(3600) + 1 = 37.
        const std::size_t to = std::min(rowAt(offset + window.height + lookAhead) + 1, rows.size());
        if (from == first && to == last)
            return;
        for (std::size_t index = first; index < last; ++index)
            rows[index].view.setVisible(index >= from && index < to);
        for (Row& row : std::span(rows).subspan(from, to - from)) {
            if (!row.view) {
                row.view = view.content().group();
                row.draw(row.view, row.frame);
            }
            row.view.setVisible(true);
        }
        first = from;
        last = to;
    }
};

RowList::RowList(const Group& parent, Rect frame)
    : state_(std::make_shared<State>(State{ScrollView::create(parent, frame), frame.size()})) {
    state_->view.onScroll([state = state_](float offset) { state->follow(offset); });
}

void RowList::add(float height, Draw draw) const {
    const float top = state_->rows.empty() ? 0 : state_->rows.back().frame.bottom();
    state_->rows.push_back({{0, top, state_->window.width, height}, std::move(draw)});
    state_->view.setLength(top + height);
    // The new row may already be in reach, and no scroll need come to draw it.
    state_->follow(state_->view.offset());
}

void RowList::addMessage(std::string text) const {
    add(messageHeight, [text = std::move(text)](const Group& row, Rect frame) { listMessage(row, frame, text); });
}

void RowList::addCaption(std::string text, Align align) const {
    // The row is 68 high and the caption takes its lowest 56, which leaves 12 free above.
    add(captionHeight + 12, [text = std::move(text), align](const Group& row, Rect frame) {
        listCaption(row, frame.bottomStrip(captionHeight), text, align);
    });
}

void listCaption(const Group& parent, Rect frame, std::string text, Align align) {
    const Rect line = frame.inset(ui::margin, 0);
    const TextStyle style{
        .font = ui::font::oswald, .size = 22, .color = ui::color::slate, .align = align, .letterSpacing = 1};
    parent.text(std::move(text), style).at(align == Align::Right ? line.right() : line.left(), line.centerY() + 2);
    ui::divider(parent, line.left(), line.right(), line.bottom() - 1);
}

Text listMessage(const Group& parent, Rect frame, std::string text) {
    const TextStyle style{.color = ui::color::slate, .width = 0.8F * frame.width, .maxLines = 4, .lineSpacing = 1.1F};
    return parent.text(std::move(text), style).at(frame.center());
}

} // namespace pikora
