#include "base/log.h"

#include <cstdio>

namespace pikora {

Log::Log()
    : sink_([](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }) {
}

} // namespace pikora
