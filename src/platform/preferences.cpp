#include "platform/preferences.h"

#include "platform/files.h"

namespace pikora::platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)), values_(Json::object()) {
    // It lies outside the app's folders, whose drafts each start clears.
    removeDraft(file_);
    if (auto stored = Json::parse(readWhole(file_).value_or("")); stored && stored->isObject())
        values_ = std::move(*stored);
}

bool Preferences::set(const Json::Object& values) {
    for (const auto& [key, value] : values) {
        if (value.isNull())
            values_.erase(key);
        else
            values_.set(key, value);
    }
    return writeAtomically(file_, values_.dump());
}

} // namespace pikora::platform
