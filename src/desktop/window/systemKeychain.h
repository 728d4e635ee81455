// Credentials in the desktop's secret service, or in an owner-only file where none answers.
#pragma once

#include "desktop/host/fileKeychain.h"

#include <map>

class QString;

namespace pikora::desktop {

class SystemKeychain final : public platform::Keychain {
public:
    explicit SystemKeychain(const std::filesystem::path& dataFolder);

    std::optional<std::string> get(const std::string& key) override;
    bool set(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;

private:
    /// Each data folder is a phone of its own.
    QString entryName(const std::string& key) const;

    std::filesystem::path dataFolder_;
    FileKeychain fallback_;
    /// Which keys the service holds. It is asked for no other, so a signed-out start never waits for it.
    platform::Preferences inService_;
    std::map<std::string, std::optional<std::string>> fetched_;
};

} // namespace pikora::desktop
