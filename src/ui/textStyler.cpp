/*
 * Lays out text word by word and resizes a box to hold it. pen_ lasts from call to call, so the
 * calls must come in reading order. A word is drawn before it is placed, because its width decides
 * whether it still fits on the line.
 */
#include "ui/textStyler.h"

#include "base/text.h"
#include "ui/style.h"

namespace pikora::ui {
namespace {

constexpr float lineHeight = 14;
constexpr Color linkBlue{0.023F, 0.27F, 0.678F};

} // namespace

std::vector<std::string> textSplitter(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "a,,b" split at "," gives "a", "" and "b". An empty separator would be found at 0 without
    // end, so it yields the whole text as one piece.
    for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

TextStyler::TextStyler(const Group& parent, Rect content)
    : box_(parent.roundedRect(Rect::around(content.at(0.53F, 0.5F), {content.width * 0.7F, content.height - 2}), 5,
                              color::white.withAlpha(0.5))),
      words_(parent.group()) {}

void TextStyler::textStyler(std::string_view text, float fontSize, std::string_view colour, std::string_view font) {
    const TextStyle style{.font = font == "b" ? font::proximaBold : font::proxima,
                          .size = fontSize,
                          .color = colour == "blue" ? linkBlue : Color::black(),
                          .align = Align::Left};
    for (const std::string& piece : textSplitter(text, " ")) {
        const Text word = words_.text(concat(' ', piece), style);
        // At the start of a line there is no wrapping, so a word wider than the box runs over its
        // edge instead of leaving an empty line.
        if (pen_.x > 0 && pen_.x + word.width() > box_.width())
            pen_ = {0, pen_.y + lineHeight};
        pen_.x += word.at(pen_).width();
    }
    box_.setSize({box_.width(), words_.height() + lineHeight});
    words_.at(box_.left(), box_.top() + lineHeight);
}

} // namespace pikora::ui
