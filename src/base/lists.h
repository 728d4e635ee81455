// Looking things up in lists and maps whose indices and keys come from outside.
#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <optional>
#include <utility>

namespace pikora {

/// The element at `index`, from 0, or null when there is none.
auto elementAt(auto& list, std::integral auto index) -> decltype(&*std::begin(list)) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(list)))
        return nullptr;
    return &*std::next(std::begin(list), static_cast<std::ptrdiff_t>(index));
}

template <std::integral Index>
auto elementAt(auto& list, std::optional<Index> index) -> decltype(&*std::begin(list)) {
    return index ? elementAt(list, *index) : nullptr;
}

/// The element at `index`, or a default-built one when there is none.
template <class List>
const typename List::value_type& elementOrEmpty(const List& list, auto index) {
    static const typename List::value_type empty{};
    const auto* element = elementAt(list, index);
    return element ? *element : empty;
}

const auto& firstOrEmpty(const auto& list) {
    return elementOrEmpty(list, 0);
}

/// The value under `key`, or null when there is none.
auto valueAt(auto& map, const auto& key) -> decltype(&map.begin()->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first element that passes `test`, or null.
auto findIf(auto& list, auto test) -> decltype(&*std::begin(list)) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

bool holds(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The size as an int, which is what layouts and the server's indices count in.
int countOf(const auto& list) {
    return static_cast<int>(std::size(list));
}

} // namespace pikora
