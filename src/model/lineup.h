// Picks in the form in which a pick screen edits and submits them. Indices count from 0.
#pragma once

#include "model/wire.h"

namespace pikora {

/// A field that the part's type does not use is absent.
struct LineupAnswerPart {
    /// One of `partType`.
    std::string type;
    std::optional<int> selection;
    std::optional<int> rangeSelection;
    /// One index, or none while nothing is picked.
    std::optional<std::vector<int>> options;
    std::optional<double> value;

    /// The picked option.
    std::optional<int> option() const;

    bool operator==(const LineupAnswerPart&) const = default;
};

struct LineupAnswer {
    /// From 1.
    int questionNumber = 0;
    std::vector<LineupAnswerPart> parts;

    /// An empty part when the answer has none.
    const LineupAnswerPart& firstPart() const;

    bool operator==(const LineupAnswer&) const = default;
};

/// One answer per question, in question order.
using StoredAnswers = std::vector<LineupAnswer>;

/// Keeps the first index of a list of options: a part takes only one.
std::optional<std::vector<int>> decodePickedOptions(const Json& json);
std::optional<int> onlyOption(const std::optional<std::vector<int>>& options);

/// The `answers` of a submission.
Json encodeStoredAnswers(const StoredAnswers& answers);

} // namespace pikora
