// Money is counted in whole cents and turned into dollars only to be shown.
#pragma once

#include <cstdint>

namespace pikora {

using Cents = std::int64_t;

constexpr double dollars(Cents amount) {
    return static_cast<double>(amount) / 100;
}

} // namespace pikora
