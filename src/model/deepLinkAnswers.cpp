/*
 * Splits the text of a link into one answer per token and turns its positions, which count from 1,
 * into checked indices from 0. Parsing keeps whatever numbers it finds; the range is tested only
 * when an index is asked for, against the count given then.
 */
#include "model/deepLinkAnswers.h"

#include "base/lists.h"
#include "base/text.h"

#include <cmath>

namespace pikora {
namespace {

/// Each token opens with two characters that only label its question.
constexpr std::size_t labelLength = 2;

std::optional<int> indexOf(std::optional<double> position, int count) {
    // The range is tested before the cast, which is undefined for a double that no int can hold.
    // With four options, 4 gives 3, while 0, 5 and 2.5 give nothing.
    if (!position || *position < 1 || *position > count || *position != std::floor(*position))
        return std::nullopt;
    return static_cast<int>(*position) - 1;
}

DeepLinkAnswer parseAnswer(std::string_view text) {
    DeepLinkAnswer answer{.number = parseNumber(text)};
    if (!answer.number) {
        for (const std::string& item : mysplit(text, '-'))
            answer.items.push_back(parseNumber(item));
    }
    return answer;
}

} // namespace

std::optional<int> DeepLinkAnswer::optionIndex(int count) const {
    return indexOf(number, count);
}

std::optional<int> DeepLinkAnswer::teamIndex(int count) const {
    return indexOf(firstOrEmpty(items), count);
}

std::optional<int> DeepLinkAnswer::stepIndex(int count) const {
    return indexOf(elementOrEmpty(items, 1), count);
}

DeepLinkAnswers parseDeepLinkAnswers(std::string_view text) {
    DeepLinkAnswers answers;
    // The label is cut first: "q11-3" leaves "1-3", a team and a step, and "q24" leaves "4". The
    // minimum keeps substr from throwing on a token of one character, which still takes its place
    // in the order.
    for (const std::string& token : mysplit(text, '_'))
        answers.push_back(parseAnswer(token.substr(std::min(labelLength, token.size()))));
    return answers;
}

std::vector<std::string> mysplit(std::string_view text, char separator) {
    auto pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

} // namespace pikora
