// What the phone borrows from the desktop around it. The window has the real things; a tool has stand-ins.
#pragma once

#include "base/lifetime.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pikora::desktop {

class Shell {
public:
    /// Gets nothing when the user cancels.
    using PathListener = Callback<const std::optional<std::filesystem::path>&>;

    virtual ~Shell() = default;

    /// Only ever given an http, https or mailto link.
    virtual void openLink(const std::string& url) = 0;
    virtual void copy(const std::string& text, const std::optional<std::filesystem::path>& picture) = 0;
    virtual void choosePicture(PathListener onChosen) = 0;
    virtual void chooseWhereToSave(const std::string& suggestedName, PathListener onChosen) = 0;
    virtual void sendToBackground() = 0;
};

} // namespace pikora::desktop
