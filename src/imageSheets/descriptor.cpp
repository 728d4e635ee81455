/*
 * Collects the named frames of a sheet in their given order and finds a frame's number by its
 * name.
 */
#include "imageSheets/descriptor.h"

#include <utility>

namespace pikora::imageSheets {

Descriptor::Descriptor(std::string picture, float width, float height, std::span<const NamedFrame> frames)
    : sheet_{.picture = std::move(picture), .sheetContentWidth = width, .sheetContentHeight = height} {
    for (const auto& [name, frame] : frames) {
        sheet_.frames.push_back(frame);
        // Taken after the frame is added, so numbers start at 1: the first frame is 1, not 0.
        frameIndex_.emplace(name, static_cast<int>(sheet_.frames.size()));
    }
}

std::optional<int> Descriptor::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    if (found == frameIndex_.end()) {
        // An unknown name gives no number rather than a 0.
        return std::nullopt;
    }
    return found->second;
}

} // namespace pikora::imageSheets
