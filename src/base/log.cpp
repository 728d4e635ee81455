/*
 * Makes text fit for a single log line and sets up a log that writes to standard error by default.
 * Text is taken one UTF-8 sequence at a time: control characters and malformed bytes become
 * visible escapes, and the rest passes unchanged.
 */
#include "base/log.h"

#include "base/utf8.h"

#include <array>
#include <cstdio>

namespace pikora {
namespace {

std::string hexEscape(char prefix, unsigned value, int digits) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "\\%c%0*X", prefix, digits, value);
    return buffer.data();
}

/// How a character is written into the log.
std::string written(std::string_view character) {
    // The character must not be empty. For U+0080 to U+009F the second byte equals the code point,
    // so it can be printed directly.
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1 && lead == '\n')
        return "\\n";
    if (character.size() == 1 && lead == '\r')
        return "\\r";
    if (character.size() == 1 && lead == '\t')
        return "\\t";
    if (character.size() == 1 && (lead < 0x20 || lead == 0x7F))
        return hexEscape('x', lead, 2);
    // The controls of the second set, which some terminals obey as readily as the first.
    if (character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
        return hexEscape('u', static_cast<unsigned char>(character[1]), 4);
    return std::string(character);
}

} // namespace

std::string loggable(std::string_view text, std::size_t maxBytes) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Sequence sequence = utf8SequenceAt(text, at);
        std::string piece;
        if (sequence.wellFormed)
            piece = written(text.substr(at, sequence.length));
        for (std::size_t place = 0; !sequence.wellFormed && place < sequence.length; ++place)
            piece += hexEscape('x', static_cast<unsigned char>(text[at + place]), 2);
        // The limit counts escaped bytes and leaves out the closing note, which counts source
        // bytes. With a limit of 5, "ab", a line feed and "cd" give "ab\nc [1 more bytes]". Pieces
        // are added whole, so no character or escape is cut.
        if (line.size() + piece.size() > maxBytes)
            return concat(line, " [", text.size() - at, " more bytes]");
        line += piece;
        at += sequence.length;
    }
    return line;
}

Log::Log()
    : sink_([](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }) {
}

} // namespace pikora
