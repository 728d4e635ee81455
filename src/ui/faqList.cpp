/*
 * Builds a scrolling column of titles and questions, in which a tap opens or closes the answer
 * under a question. faqList() adds the rows in order and then calls arrange(), which stacks them
 * and sets the scroll length; until then they have not been given their places. A tap runs
 * toggle(), which flips the row's expanded flag, resizes its card, fades its answer and has
 * arrange() move the rows below.
 */
#include "ui/faqList.h"

#include "engine/scrollView.h"
#include "ui/backgrounds.h"

#include <cmath>

namespace pikora::ui {
namespace {

constexpr float padding = 24;
constexpr float cardGap = 14;
constexpr float plusSize = 32;
constexpr Duration quickTime = 150ms;
constexpr Duration moveTime = 250ms;
/// Of the list's own height: lets the last answer be scrolled well into view.
constexpr float endRoomShare = 0.25F;

/// A section's title, or a question with its answer.
struct Row {
    Group view;
    /// With the gap below it, while it is closed.
    float height = 0;
    Shape card;
    Shape line;
    Text answerText;
    // The height of the closed card, without the gap below it.
    float originSize = 0;
    bool expanded = false;

    // An open card grows by its answer and the 12 above that: closed at 84, with an answer of 100,
    // it becomes 196 high and leaves 24 under the answer.
    float growth() const { return expanded ? answerText.height() + padding / 2 : 0; }
};

/// The tap handlers of its cards keep it. Every place follows from which answers are open, and never from where a
/// row happens to be, so quick taps cannot put the list out of order.
class FaqList : public std::enable_shared_from_this<FaqList> {
public:
    FaqList(const Group& parent, Rect frame, Ground ground)
        : scroller_(ScrollView::create(parent, frame)), size_(frame.size()), ground_(ground) {}

    void addTitle(const std::string& title) {
        const Group view = scroller_.content().group();
        const TextStyle style{
            .font = font::proximaBold, .size = 34, .color = color::slate, .align = Align::Left, .width = cardWidth()};
        const Text text = view.text(title, style).anchored(anchor::topLeft).at(margin, rows_.empty() ? 4 : 30);
        rows_.push_back({.view = view, .height = text.bottom() + cardGap});
    }

    void addQuestion(const FaqEntry& entry) {
        const bool light = ground_ == Ground::Light;
        Row row{.view = scroller_.content().group()};
        // The frame stays empty until the height of the wrapped question is known; the card is
        // made first so that the texts lie over it.
        row.card =
            light ? row.view.roundedRect({}, 16, color::white).setStroke(2, color::hairline) : row.view.tapArea({});
        const float textWidth = cardWidth() - 2 * padding;
        const TextStyle questionStyle{.font = font::proximaSemibold,
                                      .size = 27,
                                      .color = textColorOn(ground_),
                                      .align = Align::Left,
                                      .width = textWidth - (light ? 0 : plusSize + 12)};
        const Text question =
            row.view.text(entry.question, questionStyle).anchored(anchor::topLeft).at(margin + padding, padding);
        const TextStyle answerStyle{.size = 24,
                                    .color = light ? color::ink : color::mist,
                                    .align = Align::Left,
                                    .width = textWidth,
                                    .lineSpacing = 1.12F};
        row.answerText = row.view.text(entry.answer, answerStyle).anchored(anchor::topLeft).setAlpha(0);
        row.answerText.at(question.left(), question.bottom() + padding / 2);
        row.originSize = question.bottom() + padding;
        row.height = row.originSize + (light ? cardGap : 0);
        row.card.setFrame({margin, 0, cardWidth(), row.originSize});
        if (!light) {
            const float right = question.left() + textWidth;
            row.view.image("images/plus.png")
                .setSize({plusSize, plusSize})
                .setTint(color::yellow)
                .at(right - plusSize / 2, question.frame().centerY());
            row.line = divider(row.view, question.left(), right, 0, color::mist.withAlpha(0.3F)).setY(row.originSize);
        }
        // The size is read before the push, so it is the index that this row is about to get. An
        // index stays good when the vector grows, where a pointer to the row would not.
        row.card.onTap([list = shared_from_this(), index = rows_.size()] { list->toggle(index); });
        rows_.push_back(row);
    }

    void arrange(Duration time) const {
        float top = 0;
        // Two closed rows of 84 + 14 = 98 stand at 0 and 98; when the first opens by 112, the
        // second moves to 210.
        for (const Row& row : rows_) {
            if (time > 0ms)
                row.view.animate({.time = time, .easing = Easing::InOutSine, .y = top});
            else
                row.view.setY(top);
            top += row.height + row.growth();
        }
        // Rows that end at 1200 in a list 800 high give a length of 1400.
        scroller_.setLength(top + size_.height * endRoomShare);
        // Closing an answer shortens the list and can leave the offset beyond its new end.
        if (scroller_.offset() > scroller_.maxOffset())
            scroller_.scrollTo(scroller_.maxOffset(), time);
    }

private:
    float cardWidth() const { return size_.width - 2 * margin; }

    void toggle(std::size_t index) {
        Row& row = rows_[index];
        row.expanded = !row.expanded;
        const float height = row.originSize + row.growth();
        // The start is the card's frame as it stands, so a second tap in mid-movement carries on
        // from there.
        const auto resize = [card = row.card, from = row.card.frame(), height](float way) {
            card.setFrame(from.topStrip(std::lerp(from.height, height, way)));
        };
        // An earlier tween would go on setting the same frame.
        row.card.cancelTransitions();
        row.card.tween({.time = quickTime, .easing = Easing::InOutSine, .step = resize});
        row.line.animate({.time = moveTime, .easing = Easing::InOutSine, .y = height});
        row.answerText.animate({.time = row.expanded ? moveTime : quickTime, .alpha = row.expanded ? 1.F : 0.F});
        arrange(moveTime);
    }

    ScrollView scroller_;
    Size size_;
    Ground ground_;
    std::vector<Row> rows_;
};

} // namespace

void faqList(const Group& parent, Rect frame, std::span<const FaqSection> sections, Ground ground) {
    const auto list = std::make_shared<FaqList>(parent, frame, ground);
    for (const FaqSection& section : sections) {
        if (!section.title.empty())
            list->addTitle(section.title);
        for (const FaqEntry& entry : section.entries)
            list->addQuestion(entry);
    }
    list->arrange(0ms);
}

} // namespace pikora::ui
