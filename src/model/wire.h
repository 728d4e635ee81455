// What the decoders of the server's records share.
#pragma once

#include "base/json.h"

#include <functional>
#include <map>

namespace pikora {

/// A map from a text, which a string_view can search.
template <class Value>
using TextMap = std::map<std::string, Value, std::less<>>;

/// A text, or a number in its shortest form; empty for anything else.
std::string textOf(const Json& json);
/// A number, also when it came as a text.
std::optional<double> numberOf(const Json& json);

/// Every element keeps its position, since records refer to one another by position.
template <class Decoder>
auto decodeList(const Json& json, Decoder decode) {
    std::vector<decltype(decode(json))> list;
    list.reserve(json.items().size());
    for (const Json& item : json.items())
        list.push_back(decode(item));
    return list;
}

template <class Decoder>
auto decodeMap(const Json& json, Decoder decode) {
    TextMap<decltype(decode(json))> map;
    for (const auto& [name, value] : json.members())
        map.insert_or_assign(name, decode(value));
    return map;
}

/// Nothing unless `json` is an object.
template <class Decoder>
auto decodeIfObject(const Json& json, Decoder decode) {
    return json.isObject() ? std::optional(decode(json)) : std::nullopt;
}

/// The value that the text in `json` names, or the enumeration's first, which stands for "none of these".
template <class Enum>
Enum decodeEnum(const Json& json, std::initializer_list<std::pair<std::string_view, Enum>> names) {
    const std::string text = textOf(json);
    for (const auto& [name, value] : names) {
        if (name == text)
            return value;
    }
    return Enum{};
}

} // namespace pikora
