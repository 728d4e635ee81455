// Small helpers for text, which is UTF-8 everywhere. None depends on the machine's locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pikora {

/// A number in its shortest form: 3, 3.5, -110.
std::string numberText(double value);
/// A number with exactly that many decimals.
std::string fixedText(double value, int decimals);
/// A number with leading zeros up to `digits`.
std::string zeroPadded(std::int64_t value, int digits);

namespace detail {
inline void append(std::string& text, std::string_view piece) {
    text += piece;
}
inline void append(std::string& text, char piece) {
    text += piece;
}
void append(std::string& text, std::integral auto piece) {
    text += std::to_string(piece);
}
void append(std::string& text, std::floating_point auto piece) {
    text += numberText(piece);
}
} // namespace detail

/// Texts and numbers in a row: concat(answered, " of ", total).
std::string concat(const auto&... pieces) {
    std::string text;
    (detail::append(text, pieces), ...);
    return text;
}

/// The whole text as a finite number, blanks around it and a leading "+" allowed.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

/// Change the case of every letter that has another, in any script, the same way on every machine.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

bool contains(std::string_view text, std::string_view piece);
std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaced(std::string_view text, std::string_view piece, std::string_view replacement);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The text with each line break or tab, and the blanks around it, made one blank between words: a name from outside
/// that is drawn on one line.
std::string oneLine(std::string_view text);

std::size_t characterCount(std::string_view text);
/// At most `maxBytes` of the text, never cutting a character in two.
std::string_view firstBytes(std::string_view text, std::size_t maxBytes);

/// The one way for a text from outside to become a path segment or a query value of a URL.
std::string urlEncode(std::string_view text);
/// The one way for a text from outside to become a file name: nothing unless it names a plain file in its folder.
std::optional<std::string> checkedFileName(std::string_view name);

} // namespace pikora
