// The display configuration and the app's metadata.
#pragma once

#include "base/geometry.h"
#include "platform/device.h"

#include <string_view>

namespace pikora::config {

constexpr int framesPerSecond = 60;

/// The kinds of push notification that the app declares on Apple devices.
constexpr std::string_view notificationTypes[] = {"badge", "sound", "alert"};

/// The design rectangle that screens are laid out in. It is letter-boxed and centred on the device's screen.
Size contentArea(const platform::Device& device);

/// The app's own version: one digit, a point, then digits.
std::string_view version();

} // namespace pikora::config
