// The picks that a contest link presets. Anyone can write a link, so a pick screen checks each number against
// its question before using it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

/// Either one number or a list of items. All count from 1.
struct DeepLinkAnswer {
    /// An option.
    std::optional<double> number;
    /// A team (3 for the tie) and then a range or a cell. An item that is no number is absent.
    std::vector<std::optional<double>> items;

    /// The number as an index from 0, if it names one of `count` options.
    std::optional<int> optionIndex(int count) const;
    /// The same for the first item and for the second.
    std::optional<int> teamIndex(int count) const;
    std::optional<int> stepIndex(int count) const;

    bool operator==(const DeepLinkAnswer&) const = default;
};

/// In question order; empty when no link is pending.
using DeepLinkAnswers = std::vector<DeepLinkAnswer>;

/// Reads the last piece of a contest link, such as "q11-3_q24".
DeepLinkAnswers parseDeepLinkAnswers(std::string_view text);

/// The pieces between the separators, without the empty ones.
std::vector<std::string> mysplit(std::string_view text, char separator);

} // namespace pikora
