// Reading UTF-8 that may be broken, as a web browser reads it.
#pragma once

#include <cstddef>
#include <string_view>

namespace pikora {

struct Utf8Sequence {
    /// The bytes of the character, or of the broken piece that stands for one U+FFFD: a byte that cannot start a
    /// character, or a start and the continuations that fit it until one does not.
    std::size_t length = 0;
    bool wellFormed = false;
};

/// The sequence that starts at `at`, which must lie within the text.
Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at);

} // namespace pikora
