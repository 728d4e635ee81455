// What the demo's world is made from: the files of data/, and dice that fall the same way in every run.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace pikora::demo {

using Json = nlohmann::json;

/// A moment in the demo's world, in minutes since its first start. Negative for what happened before.
using Minute = double;

std::string_view dataFile(std::string_view name);

inline Json dataTable(std::string_view name) {
    return Json::parse(dataFile(name));
}

/// A number from 0 to sides - 1 that depends on the key alone.
inline int roll(std::string_view key, int sides) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char character : key) {
        hash = (hash ^ character) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return static_cast<int>((hash >> 16) % static_cast<std::uint64_t>(sides));
}

} // namespace pikora::demo
