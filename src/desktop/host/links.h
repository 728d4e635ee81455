// Which links from a server may be followed. Any other scheme could open a local file or start a program.
#pragma once

#include <optional>
#include <string>

namespace pikora::desktop {

/// A well-formed http or https address with a host.
bool isWebLink(const std::string& url);

/// What to hand the desktop's opener: a web or mailto link, or the web page of a store link. Nothing for any other.
std::optional<std::string> outsideLink(const std::string& url);

} // namespace pikora::desktop
