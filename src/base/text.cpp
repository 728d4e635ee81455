#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

namespace pikora {
namespace {

constexpr std::size_t maxFileNameBytes = 200;

bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

template <class... Format>
std::string formatted(double value, Format... format) {
    std::array<char, 400> buffer{};
    // Adding zero turns -0 into 0.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, format...);
    return result.ec == std::errc() ? std::string(buffer.data(), result.ptr) : std::string();
}

template <class Number>
std::optional<Number> parsed(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The root locale's full mappings: they do not depend on the machine's, "ß" becomes "SS", and a sequence that is not
/// UTF-8 is kept as it stands rather than dropped.
std::string withCase(std::string_view text, bool lower) {
    if (text.size() > std::numeric_limits<std::int32_t>::max())
        return std::string(text);
    const icu::StringPiece source(text.data(), static_cast<std::int32_t>(text.size()));
    std::string result;
    icu::StringByteSink<std::string> sink(&result, source.length());
    UErrorCode status = U_ZERO_ERROR;
    if (lower)
        icu::CaseMap::utf8ToLower("", 0, source, sink, nullptr, status);
    else
        icu::CaseMap::utf8ToUpper("", 0, source, sink, nullptr, status);
    return U_SUCCESS(status) ? result : std::string(text);
}

/// The size of the line break or tab that starts the text, in any of the forms that an address book may hold; 0 if
/// none.
std::size_t lineBreakAt(std::string_view text) {
    constexpr std::array<std::string_view, 8> breaks{"\n", "\r",       "\t",           "\v",
                                                     "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
    const auto* found = std::ranges::find_if(breaks, [&](std::string_view it) { return text.starts_with(it); });
    return found == breaks.end() ? 0 : found->size();
}

} // namespace

std::string numberText(double value) {
    constexpr int significantDigits = 14;
    return formatted(value, std::chars_format::general, significantDigits);
}

std::string fixedText(double value, int decimals) {
    return formatted(value, std::chars_format::fixed, decimals);
}

std::string zeroPadded(std::int64_t value, int digits) {
    std::string text = std::to_string(value);
    const int missing = digits - static_cast<int>(text.size());
    return text.insert(value < 0 ? 1 : 0, static_cast<std::size_t>(std::max(missing, 0)), '0');
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parsed<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parsed<std::int64_t>(text);
}

std::string upperCase(std::string_view text) {
    return withCase(text, false);
}

std::string lowerCase(std::string_view text) {
    return withCase(text, true);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaced(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    for (auto found = text.find(piece); !piece.empty() && found != std::string_view::npos; found = text.find(piece)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + piece.size());
    }
    return result.append(text);
}

std::string oneLine(std::string_view text) {
    std::string line;
    // The blanks since the last character that is none, and whether a break lies among them.
    std::string blanks;
    bool broken = false;
    while (!text.empty()) {
        if (const std::size_t size = lineBreakAt(text)) {
            broken = true;
            text.remove_prefix(size);
            continue;
        }
        if (text.front() != ' ') {
            line += broken ? (line.empty() ? "" : " ") : blanks;
            blanks.clear();
            broken = false;
        }
        (text.front() == ' ' ? blanks : line) += text.front();
        text.remove_prefix(1);
    }
    return broken ? line : line + blanks;
}

std::size_t characterCount(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continuesCharacter));
}

std::string_view firstBytes(std::string_view text, std::size_t maxBytes) {
    while (maxBytes > 0 && maxBytes < text.size() && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::string urlEncode(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    // On their own, dots would walk up the server's path.
    const std::string_view marks = text == "." || text == ".." ? "" : "-_.~";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isLetter(c) || isDigit(c) || marks.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded.append({'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]});
    }
    return encoded;
}

std::optional<std::string> checkedFileName(std::string_view name) {
    const auto forbidden = [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' '; };
    if (name.empty() || name == "." || name == ".." || name.size() > maxFileNameBytes ||
        std::ranges::any_of(name, forbidden))
        return std::nullopt;
    return std::string(name);
}

} // namespace pikora
