// Where each frame of a sprite sheet lies, and how a frame is found by its name. Frame numbers count from 1.
#pragma once

#include "engine/imageSheet.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pikora::imageSheets {

class Descriptor {
public:
    struct NamedFrame {
        std::string_view name;
        SheetFrame frame;
    };

    Descriptor(std::string picture, float width, float height, std::span<const NamedFrame> frames);

    const ImageSheet& getSheet() const { return sheet_; }
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    ImageSheet sheet_;
    std::map<std::string, int, std::less<>> frameIndex_;
};

} // namespace pikora::imageSheets
