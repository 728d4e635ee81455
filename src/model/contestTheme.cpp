/*
 * Turns a theme's JSON into a ContestTheme, filling in the colours that must exist and leaving the
 * optional values absent. decodeContestTheme reads the shared settings itself and passes the
 * per-question objects to decodeQuestionTheme, which passes the placements on to decodePlacement.
 * ContestTheme::question later looks up one decoded question by its index. Numbers are checked one
 * by one, so a bad one costs only its own field.
 */
#include "model/contestTheme.h"

#include "base/lists.h"
#include "model/hexColor.h"

namespace pikora {
namespace {

constexpr Color paper = Color::hex(0xFCFCFD);
constexpr Color ink = Color::hex(0x303740);
constexpr Color bubbleGrey = Color::hex(0x949BA4);

// Both bounds are allowed, and the test runs on the double before it is narrowed. A number outside
// is dropped rather than clamped: 1.2 as a fraction gives no value, not 1.
std::optional<float> numberWithin(const Json& json, double least, double most) {
    const auto number = json.number();
    return number && *number >= least && *number <= most ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

/// A place off the screen would put a choice out of reach.
std::optional<float> fraction(const Json& json) {
    return numberWithin(json, 0, 1);
}

OptionPlacement decodePlacement(const Json& json) {
    return {.x = fraction(json["x"]), .y = fraction(json["y"]), .width = numberWithin(json["width"], 0.1, 4)};
}

QuestionTheme decodeQuestionTheme(const Json& json) {
    return {.backgroundImage = textOf(json["backgroundImage"]),
            .imageX = fraction(json["imageX"]).value_or(0.5F),
            .imageY = fraction(json["imageY"]).value_or(0.5F),
            .unselectedBackground = textOf(json["unselectedBackground"]),
            .unselectedBackgroundCheck = textOf(json["unselectedBackgroundCheck"]),
            .selectedBackground = textOf(json["selectedBackground"]),
            .selectedBackgroundCheck = textOf(json["selectedBackgroundCheck"]),
            .options = decodeList(json["options"], decodePlacement)};
}

} // namespace

QuestionTheme ContestTheme::question(int index) const {
    // The keys count from 1, so index 0 looks up "1". A question without a theme gets an empty
    // one, whose picture position is the middle, 0.5.
    const QuestionTheme* found = valueAt(questions, std::to_string(index + 1));
    return found ? *found : QuestionTheme();
}

ContestTheme decodeContestTheme(const Json& json) {
    const Json& global = json["global"];
    const auto color = [&](std::string_view key) { return hex2rgb(textOf(global[key])); };
    ContestTheme theme{.backgroundImage = textOf(global["backgroundImage"]),
                       .navigationElementColor = color("navigationElementColor"),
                       .progressIndicatorElementColor = color("progressIndicatorElementColor").value_or(ink),
                       .openBubbleColor = color("openBubbleColor").value_or(bubbleGrey),
                       .closedBubbleColor = color("closedBubbleColor").value_or(bubbleGrey),
                       .progressTextHeight = fraction(global["progressTextHeight"]),
                       .progressTextColor = color("progressTextColor").value_or(Color::hex(0xADAFB2)),
                       .questionTextColor = color("questionTextColor").value_or(Color::hex(0x1C1C1C)),
                       .questionHeight = fraction(global["questionHeight"]),
                       .answerTextColor = color("answerTextColor").value_or(ink),
                       .questions = decodeMap(json["questions"], decodeQuestionTheme)};

    // A theme's own colour counts only where it says in so many words that the rectangle shows.
    if (const auto hidden = global["hideBackground"].boolean(); hidden != true)
        theme.backgroundColor = hidden.has_value() ? color("backgroundColor").value_or(paper) : paper;
    // Here only an explicit true hides the bar, and the theme's colour counts even when the flag
    // is missing, unlike for the rectangle above. The field starts out absent, so hiding needs no
    // assignment.
    if (!global["hideProgressIndicatorBackground"].isTrue())
        theme.progressIndicatorBackgroundColor = color("progressIndicatorBackgroundColor").value_or(paper);
    return theme;
}

} // namespace pikora
