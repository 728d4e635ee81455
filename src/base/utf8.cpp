#include "base/utf8.h"

#include <utility>

namespace pikora {
namespace {

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

/// The bytes that may follow at `place`. The narrower ranges after some starts keep out overlong forms, surrogates
/// and what lies beyond U+10FFFF.
std::pair<unsigned char, unsigned char> continuationRange(unsigned char lead, std::size_t place) {
    if (place == 1 && lead == 0xE0)
        return {0xA0, 0xBF};
    if (place == 1 && lead == 0xED)
        return {0x80, 0x9F};
    if (place == 1 && lead == 0xF0)
        return {0x90, 0xBF};
    if (place == 1 && lead == 0xF4)
        return {0x80, 0x8F};
    return {0x80, 0xBF};
}

} // namespace

Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0)
        return {.length = 1};
    std::size_t place = 1;
    for (; place < length && at + place < text.size(); ++place) {
        const auto [low, high] = continuationRange(lead, place);
        const auto next = static_cast<unsigned char>(text[at + place]);
        if (next < low || next > high)
            break;
    }
    return {.length = place, .wellFormed = place == length};
}

} // namespace pikora
