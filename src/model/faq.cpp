/*
 * Flattens lists of JSON objects into entries, and into titled sections whose own lists go through
 * the same entry decoder.
 */
#include "model/faq.h"

namespace pikora {

std::vector<FaqEntry> decodeFaqEntries(const Json& json) {
    std::vector<FaqEntry> entries;
    for (const Json& element : json.items()) {
        // An object with several members gives several entries, and a question repeated in a later
        // object is added again.
        for (const auto& [question, value] : element.members()) {
            if (const auto answer = value.text())
                entries.push_back({question, *answer});
        }
    }
    return entries;
}

std::vector<FaqSection> decodeFaqSections(const Json& json) {
    std::vector<FaqSection> sections;
    for (const Json& element : json.items()) {
        for (const auto& [title, entries] : element.members())
            sections.push_back({title, decodeFaqEntries(entries)});
    }
    return sections;
}

} // namespace pikora
