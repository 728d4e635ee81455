// Small settings that outlive a run, kept in one JSON file. Secrets belong in the Keychain.
#pragma once

#include "base/json.h"

#include <filesystem>

namespace pikora::platform {

class Preferences {
public:
    /// A file that is missing or damaged counts as empty.
    explicit Preferences(std::filesystem::path file);

    /// Null when nothing is stored.
    const Json& get(std::string_view key) const { return values_[key]; }
    /// Stores the values together; a null value removes its key. False when they could not be written.
    bool set(const Json::Object& values);

private:
    std::filesystem::path file_;
    Json values_;
};

} // namespace pikora::platform
