// Where the content host keeps the picture of a team, an athlete, a race car or a driver.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

struct Entity;

enum class PictureSize {
    /// 100 pixels, for the rows of picks and results.
    Thumbnail,
    /// The same, except that a college football team faces its opponent.
    Selection,
    /// A team's logo at its full size.
    Full,
};

/// The path below the content host's base.
std::string cdnPath(const Entity& entity, PictureSize size, std::string_view league);

} // namespace pikora
