// The phone that the app runs on.
#pragma once

#include <string>

namespace pikora::platform {

enum class Os { Android, Ios };

struct Device {
    Os os = Os::Android;
    std::string model;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// A development simulator rather than a device.
    bool isSimulator = false;

    bool isAndroid() const { return os == Os::Android; }
    bool isIos() const { return os == Os::Ios; }
    bool isIpad() const { return model.starts_with("iPad"); }
};

} // namespace pikora::platform
