/*
 * Turns a text into a colour by dropping its number signs and parsing six hexadecimal digits.
 */
#include "model/hexColor.h"

#include "base/text.h"

#include <charconv>

namespace pikora {

std::optional<Color> hex2rgb(std::string_view text) {
    constexpr std::size_t digitCount = 6;
    const std::string digits = replaced(text, "#", "");
    if (digits.size() < digitCount)
        return std::nullopt;
    const char* const end = digits.data() + digitCount;
    std::uint32_t rgb = 0;
    // Parsing that stops before the sixth digit means a character that is not hexadecimal.
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        return std::nullopt;
    return Color::hex(rgb);
}

} // namespace pikora
