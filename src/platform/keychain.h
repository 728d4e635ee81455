// The secure credential store: the only place for the user's token and password.
#pragma once

#include <optional>
#include <string>

namespace pikora::platform {

class Keychain {
public:
    virtual ~Keychain() = default;

    virtual std::optional<std::string> get(const std::string& key) = 0;
    virtual bool set(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace pikora::platform
