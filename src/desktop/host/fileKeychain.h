// Credentials in a file that only its owner can read, for a desktop with no secret service and for the tools.
#pragma once

#include "platform/keychain.h"
#include "platform/preferences.h"

namespace pikora::desktop {

class FileKeychain final : public platform::Keychain {
public:
    explicit FileKeychain(const std::filesystem::path& dataFolder) : secrets_(dataFolder / "credentials.json") {}

    std::optional<std::string> get(const std::string& key) override { return secrets_.get(key).text(); }
    bool set(const std::string& key, const std::string& secret) override { return secrets_.set({{key, secret}}); }
    void remove(const std::string& key) override {
        if (get(key))
            secrets_.set({{key, Json()}});
    }

private:
    platform::Preferences secrets_;
};

} // namespace pikora::desktop
