// Questions and answers, as the resource files hold them: lists of objects whose members are the entries.
#pragma once

#include "base/json.h"

namespace pikora {

struct FaqEntry {
    std::string question;
    std::string answer;

    bool operator==(const FaqEntry&) const = default;
};

struct FaqSection {
    /// Empty for a list without sections.
    std::string title;
    std::vector<FaqEntry> entries;

    bool operator==(const FaqSection&) const = default;
};

/// From `[{"question": "answer"}, …]`. An answer that is no text drops its question.
std::vector<FaqEntry> decodeFaqEntries(const Json& json);
/// From `[{"title": [entries]}, …]`.
std::vector<FaqSection> decodeFaqSections(const Json& json);

} // namespace pikora
