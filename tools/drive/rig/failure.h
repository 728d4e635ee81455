// How a step of a tool gives up. It is thrown between turns of the loop, so it never passes through the app.
#pragma once

#include "base/text.h"

#include <stdexcept>

namespace pikora::drive {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const auto&... pieces) {
    throw Failure(concat(pieces...));
}

} // namespace pikora::drive
