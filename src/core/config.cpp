/*
 * Picks the design rectangle from the device's model and pixel shape.
 */
#include "core/config.h"

namespace pikora::config {

Size contentArea(const platform::Device& device) {
    constexpr int shortIphoneHeight = 960;
    constexpr double tallScreenRatio = 1.72;

    if (device.isIpad())
        return {720, 960};
    if (device.model.starts_with("iP"))
        return device.pixelHeight > shortIphoneHeight ? Size{640, 1136} : Size{640, 960};
    // At a width of 1080 the limit is 1857.6: a height of 1920 gets 1140, one of 1800 gets 1024.
    return device.pixelHeight > tallScreenRatio * device.pixelWidth ? Size{640, 1140} : Size{640, 1024};
}

std::string_view version() {
    return PIKORA_VERSION;
}

} // namespace pikora::config
