// Some of the game's orders are not consistent orderings, and the standard sorts may crash on those.
#pragma once

#include <algorithm>
#include <vector>

namespace pikora {

/// A stable merge sort that keeps every element and ends in n log n steps, whatever `before` answers.
template <class T>
void safeSort(std::vector<T>& list, auto before) {
    if (list.size() < 2)
        return;
    const auto middle = std::make_move_iterator(list.begin() + std::ssize(list) / 2);
    std::vector<T> front(std::make_move_iterator(list.begin()), middle);
    std::vector<T> back(middle, std::make_move_iterator(list.end()));
    safeSort(front, before);
    safeSort(back, before);

    auto left = front.begin();
    auto right = back.begin();
    for (T& place : list) {
        const bool fromBack = left == front.end() || (right != back.end() && before(*right, *left));
        place = std::move(fromBack ? *right++ : *left++);
    }
}

} // namespace pikora
