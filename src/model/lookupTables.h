// What the app shows for the server's keys. A key without a row gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pikora {

/// The name of a contest tile's picture in the lobby, between "images/" and ".png".
std::optional<std::string> tileFiles(std::string_view tile);
/// The name of its picture in the history, between "images/" and "@3x.png".
std::optional<std::string> historyTileFiles(std::string_view tile);
/// The unit that follows a value of this type: "yards".
std::optional<std::string> metadataTypeText(std::string_view type);
/// A show contestant's name, in capitals.
std::optional<std::string> singerNames(std::string_view athleteId);

} // namespace pikora
