/*
 * Splits a line of a flow into words and reads them as texts, numbers, times and points. The
 * constructor takes off one word after another, the command first, and the readers build on each
 * other: text() checks the index, number() the range, and the rest narrow that further. What does
 * not fit ends in a Failure.
 */
#include "drive/arguments.h"

#include "base/json.h"
#include "drive/rig/failure.h"

#include <cmath>

namespace pikora::drive {
namespace {

// Lies below the largest 32-bit int, 2147483647, so that count() can convert without overflow.
constexpr double largestNumber = 2e9;

/// Takes the first word off a line that starts with one.
std::string takeWord(std::string_view& line) {
    const bool isString = line.front() == '"';
    std::size_t end = isString ? 1 : line.find_first_of(" \t");
    // A backslash skips the character after it, so the inner quote in "a\"b" does not end the
    // string. Without a closing quote, `end` may run past the line.
    while (isString && end < line.size() && line[end] != '"')
        end += line[end] == '\\' ? 2 : 1;
    const std::string_view word = line.substr(0, isString ? end + 1 : end);
    // Goes by the word's own length, as `end` may lie beyond the line. Trimming lets the next call
    // start on a word again.
    line = trimmed(line.substr(word.size()));
    if (!isString)
        return std::string(word);
    const auto text = Json::parse(word).value_or(Json()).text();
    if (!text)
        fail("not a JSON string: ", word);
    return *text;
}

} // namespace

bool isCommand(std::string_view line) {
    line = trimmed(line);
    return !line.empty() && line.front() != '#';
}

std::string inQuotes(std::string_view text) {
    return Json(text).dump();
}

Arguments::Arguments(std::string_view line) {
    line = trimmed(line);
    while (!line.empty())
        words_.push_back(takeWord(line));
}

const std::string& Arguments::text(std::size_t index) const {
    if (index >= size())
        fail(command(), " needs more arguments");
    return words_[index + 1];
}

std::span<const std::string> Arguments::from(std::size_t index) const {
    // An index past the end is cut back to size(), which gives an empty span instead of one out of
    // bounds.
    return std::span(words_).subspan(std::min(index, size()) + 1);
}

double Arguments::number(std::size_t index) const {
    const auto value = parseNumber(text(index));
    if (!value || std::abs(*value) > largestNumber)
        fail(inQuotes(text(index)), " is not a number that ", command(), " can use");
    return *value;
}

int Arguments::count(std::size_t index) const {
    const double value = number(index);
    if (value < 0 || value != std::floor(value))
        fail(inQuotes(text(index)), " is not a whole number, 0 or more");
    return static_cast<int>(value);
}

Duration Arguments::time(std::size_t index) const {
    const double milliseconds = number(index);
    if (milliseconds < 0)
        fail("a time cannot be negative");
    return Duration(std::llround(milliseconds));
}

Point Arguments::point(std::size_t index) const {
    return {static_cast<float>(number(index)), static_cast<float>(number(index + 1))};
}

// Left out gives 0, and "2" gives 1. An N of 0 must fail, since subtracting 1 would wrap round to
// a huge index.
std::size_t Arguments::ordinal(std::size_t index) const {
    if (index >= size())
        return 0;
    if (count(index) == 0)
        fail("N counts from 1");
    return static_cast<std::size_t>(count(index) - 1);
}

} // namespace pikora::drive
