/*
 * Writes a player's answers as the JSON list that a submission carries, and cuts a list of picked
 * options down to one index. The encoder keeps answers and parts in their stored order. An absent
 * list of options and an empty one stay distinct when read and when written.
 */
#include "model/lineup.h"

#include "base/lists.h"

namespace pikora {
namespace {

// A field without a value is left out of the object, not sent as null. Options that are present
// but empty still go out as an empty array.
Json encodePart(const LineupAnswerPart& part) {
    Json json = Json::object({{"type", part.type}});
    if (part.selection)
        json.set("selection", *part.selection);
    if (part.rangeSelection)
        json.set("rangeSelection", *part.rangeSelection);
    if (part.options)
        json.set("options", Json::Array(part.options->begin(), part.options->end()));
    if (part.value)
        json.set("value", *part.value);
    return json;
}

} // namespace

std::optional<int> LineupAnswerPart::option() const {
    return onlyOption(options);
}

const LineupAnswerPart& LineupAnswer::firstPart() const {
    return firstOrEmpty(parts);
}

// [4, 7] gives {4}. An array whose first element is no small integer gives an empty list, and
// anything but an array gives no list.
std::optional<std::vector<int>> decodePickedOptions(const Json& json) {
    if (!json.isArray())
        return std::nullopt;
    const auto first = json.at(0).smallInteger();
    return first ? std::vector{*first} : std::vector<int>();
}

std::optional<int> onlyOption(const std::optional<std::vector<int>>& options) {
    return options && !options->empty() ? std::optional(options->front()) : std::nullopt;
}

Json encodeStoredAnswers(const StoredAnswers& answers) {
    Json list = Json::array();
    for (const LineupAnswer& answer : answers) {
        Json parts = Json::array();
        for (const LineupAnswerPart& part : answer.parts)
            parts.push(encodePart(part));
        list.push(Json::object({{"questionNumber", answer.questionNumber}, {"parts", std::move(parts)}}));
    }
    return list;
}

} // namespace pikora
