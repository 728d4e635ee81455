/*
 * Loads one language file into a table and answers keys from it. With arguments, a text is treated
 * as a format: formatted() walks it from conversion to conversion, and converted() renders one
 * argument or declines. setLocale() has to succeed before str() can find anything.
 */
#include "core/mod_localize.h"

#include "base/lists.h"
#include "base/text.h"

#include <cmath>

namespace pikora {
namespace {

constexpr int defaultDecimals = 6;
constexpr std::int64_t mostDigits = 20;
// Below this bound a double fits std::int64_t and holds whole numbers exactly, so the cast for %d
// is well defined. NaN fails the comparison as well.
constexpr double largestWhole = 1e15;

// Text that is no number counts as 0, and the result is limited to 20: "%.99f" gets 20 decimals.
int digitCount(std::string_view text) {
    return static_cast<int>(std::clamp<std::int64_t>(parseInteger(text).value_or(0), 0, mostDigits));
}

/// `modifier` is what stands between the percent sign and the letter.
std::optional<std::string> converted(std::string_view modifier, char letter, const Localizer::Argument& argument) {
    const double* number = std::get_if<double>(&argument);
    if (letter == 's')
        return number ? numberText(*number) : std::get<std::string>(argument);
    // The cast cuts off the fraction. A width counts only after a leading zero: "%02d" with 7.9
    // gives "07", while "%5d" gives "7".
    if (letter == 'd' && number && std::abs(*number) < largestWhole)
        return zeroPadded(static_cast<std::int64_t>(*number), modifier.starts_with('0') ? digitCount(modifier) : 1);
    if (letter == 'f' && number) {
        const auto point = modifier.find('.');
        return fixedText(*number, point == modifier.npos ? defaultDecimals : digitCount(modifier.substr(point + 1)));
    }
    return std::nullopt;
}

std::string formatted(std::string_view format, const std::vector<Localizer::Argument>& arguments) {
    std::string text;
    // Each round copies the text up to and including one conversion, then cuts it off the front.
    // "%d%%" with 5 gives "5" in the first round and "%" in the second, which takes no argument. A
    // conversion that does not fit its argument still uses it up. A percent sign without a closing
    // letter is copied as it is.
    for (std::size_t next = 0;;) {
        const auto start = format.find('%');
        const auto end = start == format.npos ? start : format.find_first_not_of("0123456789.", start + 1);
        if (end == format.npos)
            return text.append(format);
        const std::string_view modifier = format.substr(start + 1, end - start - 1);
        std::optional<std::string> piece;
        if (format[end] == '%')
            piece = "%";
        else if (const auto* argument = elementAt(arguments, next++))
            piece = converted(modifier, format[end], *argument);
        text += piece ? concat(format.substr(0, start), *piece) : concat(format.substr(0, end + 1));
        format.remove_prefix(end + 1);
    }
}

std::string languageFile(const std::string& locale) {
    return "lang/" + locale + ".txt";
}

} // namespace

bool Localizer::setLocale(std::string locale) {
    locale_ = std::move(locale);
    // The old texts go before the read, so after a failure str() finds no key at all.
    langTbl_.clear();
    const auto content = files_.read(languageFile(locale_));
    if (!content)
        return false;
    for (const std::string_view line : split(replaced(*content, "\r\n", "\n"), '\n')) {
        // An equals sign at the very end belongs to the value.
        const auto sign = line.substr(0, line.size() - 1).rfind('=');
        // The last sign found splits the line: "a=b = c" has the key "a=b" and the value "c".
        // Empty lines have no sign and are skipped; of two lines with the same key the later wins.
        if (sign != line.npos)
            langTbl_[std::string(trimmed(line.substr(0, sign)))] = trimmed(line.substr(sign + 1));
    }
    return true;
}

Localizer::Result Localizer::str(std::string_view key, const std::vector<Argument>& arguments) const {
    const std::string* text = valueAt(langTbl_, key);
    if (!text)
        return {.error = concat("Localization string not found!  Please add \"", key, "\" to ", languageFile(locale_))};
    return {.text = arguments.empty() ? *text : formatted(*text, arguments)};
}

} // namespace pikora
