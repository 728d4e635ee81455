// A contest's own look on the free-form pick screens, from the file "config.txt" of its image pack.
//
// Whatever is missing or makes no sense takes its default. Pictures are named without the contest's prefix, and an
// empty name stands for none. Places are fractions of the screen's width or height, from 0 to 1.
#pragma once

#include "base/geometry.h"
#include "model/wire.h"

namespace pikora {

struct OptionPlacement {
    std::optional<float> x;
    std::optional<float> y;
    /// A factor on the button's width.
    std::optional<float> width;
};

struct QuestionTheme {
    std::string backgroundImage;
    float imageX = 0.5F;
    float imageY = 0.5F;
    std::string unselectedBackground;
    std::string unselectedBackgroundCheck;
    std::string selectedBackground;
    std::string selectedBackgroundCheck;
    std::vector<OptionPlacement> options;
};

struct ContestTheme {
    std::string backgroundImage;
    /// Of the rectangle behind the pages; absent when that is hidden.
    std::optional<Color> backgroundColor;
    /// Absent when the icons keep their own colours.
    std::optional<Color> navigationElementColor;
    Color progressIndicatorElementColor;
    /// Of the bar behind the arrows; absent when that is hidden.
    std::optional<Color> progressIndicatorBackgroundColor;
    Color openBubbleColor;
    Color closedBubbleColor;
    std::optional<float> progressTextHeight;
    Color progressTextColor;
    Color questionTextColor;
    std::optional<float> questionHeight;
    Color answerTextColor;
    /// By the question's number, from 1, as text.
    TextMap<QuestionTheme> questions;

    /// The look of the question at `index`, from 0.
    QuestionTheme question(int index) const;
};

/// Null, for a contest without a theme, gives the default look.
ContestTheme decodeContestTheme(const Json& json);

} // namespace pikora
