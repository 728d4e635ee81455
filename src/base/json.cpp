/*
 * Turns text into a tree of values and back, and gives lookups that answer with null or nothing
 * instead of failing. Parsing takes three steps: a size check, a pass that mends bad characters
 * and oversized numbers in the raw text, and a streaming parse whose events build the tree on an
 * explicit stack. The mending comes first because the parser would refuse the whole text for one
 * such value. Readers share a single null value for whatever is absent, so lookups can be chained.
 * Writers change a value's type when they need a container.
 */
#include "base/json.h"

#include "base/text.h"
#include "base/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pikora {
namespace {

// The number of containers that may be open at once: the 64th is accepted, the 65th stops the
// parse. It also bounds the recursion of dump() and operator== on parsed values.
constexpr std::size_t maxDepth = 64;
constexpr std::size_t maxBytes = 32 << 20;
// 2^53. Above it a double can no longer hold every whole number.
constexpr double maxExactInteger = 9007199254740992.0;
// Fits a 32-bit int, so the cast in smallInteger() cannot overflow.
constexpr std::int64_t maxSmallInteger = 1'000'000'000;

// Lookups return references to this one object, so it has to outlive them and stay const.
const Json& null() {
    static const Json value;
    return value;
}

// The replace handler matters: by default the library throws on bytes that are not UTF-8. Other
// characters beyond ASCII are written as they are, not as escapes.
std::string quoteText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";
// Six characters for the parser to decode, put where another escape stood.
constexpr std::string_view escapedReplacement = "\\uFFFD";

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// The unit of a "\uXXXX" escape at `at`, if that is one.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
    // The length is tested first, so `at` may lie past the end, as it can when skipEscape() looks
    // for a second half.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u' ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 2,
                     text.begin() + static_cast<std::ptrdiff_t>(at) + 6, isHexDigit))
        return std::nullopt;
    unsigned unit = 0;
    std::from_chars(text.data() + at + 2, text.data() + at + 6, unit, 16);
    return unit;
}

/// Whether a number of JSON's form lies beyond a double's range. One too close to zero is no trouble: it reads as 0.
bool isTooLarge(std::string_view number) {
    // The largest double, about 1.8e308, has 309 digits before the point. A shorter number without
    // an exponent cannot exceed it, which spares nearly all numbers the conversion below.
    constexpr std::size_t digitsOfLargest = 309;
    if (number.size() < digitsOfLargest && number.find_first_of("eE") == std::string_view::npos)
        return false;
    double value = 0;
    // This error is reported both for numbers too large and for those too close to zero, so the
    // rest works out which it was.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range)
        return false;
    // The power of ten of the first digit that is not 0, to tell a number too large from one too small.
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    // Counted from the point: 12.5 gives 2, 0.5 gives 0 and 0.001 gives -2. With the exponent
    // added, 1e400 comes to 401 and is too large, while 1e-400 comes to -399 and is not.
    std::int64_t power =
        first < point ? static_cast<std::int64_t>(point - first) : -static_cast<std::int64_t>(first - point - 1);
    if (exponentAt < number.size()) {
        std::string_view exponent = number.substr(exponentAt + 1);
        const bool negative = exponent.starts_with('-');
        if (exponent.starts_with('-') || exponent.starts_with('+'))
            exponent.remove_prefix(1);
        // Capped so that a long run of exponent digits cannot overflow. The cap still outweighs
        // any count of digits that fits in maxBytes, so the sign of the sum stays right.
        std::int64_t magnitude = 0;
        for (const char digit : exponent)
            magnitude = std::min<std::int64_t>(magnitude * 10 + (digit - '0'), 1'000'000'000);
        power += negative ? -magnitude : magnitude;
    }
    return power > 0;
}

/// The end of a number of JSON's form that starts at `at`, or `at` when there is none.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    // Returns `from` itself when no digit stands there, which is how the checks below notice a
    // missing fraction or exponent.
    const auto digitsFrom = [&](std::size_t from) {
        while (from < text.size() && isDigit(text[from]))
            ++from;
        return from;
    };
    std::size_t end = at + (text[at] == '-' ? 1 : 0);
    if (end >= text.size() || !isDigit(text[end]))
        return at;
    // A leading 0 stands alone, so "012" ends after its first character and the parser is left to
    // refuse the rest.
    end = text[end] == '0' ? end + 1 : digitsFrom(end);
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = digitsFrom(end + 1);
        if (fraction == end + 1)
            return at;
        end = fraction;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t digits = digitsFrom(exponent);
        if (digits == exponent)
            return at;
        end = digits;
    }
    return end;
}

/// Takes a reply as a web browser's reader does, so that one bad value costs that value and not the whole reply: in
/// a text, bytes that are not UTF-8 and a lone half of a surrogate pair become U+FFFD, and a number beyond a double's
/// range becomes null. What is not JSON stays so for the parser to refuse, except a NUL outside a text, which that
/// parser would take for the end of the document, and is refused here.
class Mender {
public:
    explicit Mender(std::string_view text) : text_(text) {}

    /// False when the text is refused. Otherwise `mended()` is the text to parse.
    bool run() {
        // Texts are skipped whole, so digits inside quotes are never taken for numbers.
        std::size_t at = 0;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '\0')
                return false;
            if (c == '"') {
                at = skipText(at + 1);
            } else if (c == '-' || isDigit(c)) {
                // Moves on by at least one character where no number is found, as at a lone minus,
                // or the loop would not end.
                const std::size_t end = std::max(numberEnd(text_, at), at + 1);
                if (isTooLarge(text_.substr(at, end - at)))
                    replace(at, end, "null");
                at = end;
            } else {
                ++at;
            }
        }
        return true;
    }

    std::string_view mended() {
        // Each replacement leaves `copied_` above 0, so 0 means nothing was changed and the
        // original can be used without a copy. The view returned depends on this object and on the
        // text it was given.
        if (copied_ == 0)
            return text_;
        out_.append(text_.substr(copied_));
        copied_ = text_.size();
        return out_;
    }

private:
    /// From just after the opening quote to just after the closing one.
    std::size_t skipText(std::size_t at) {
        while (at < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at]);
            if (c == '"')
                return at + 1;
            if (c == '\\')
                at = skipEscape(at);
            else if (c < 0x80)
                ++at;
            else
                at = skipCharacter(at);
        }
        return at;
    }

    std::size_t skipEscape(std::size_t at) {
        const auto unit = escapedUnit(text_, at);
        // Skipping two bytes keeps an escaped quote from ending the text. After a backslash at the
        // very end this passes the end, which the loops allow for by comparing with `<`.
        if (!unit)
            return at + 2;
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            if (const auto low = escapedUnit(text_, at + 6); low && *low >= 0xDC00 && *low <= 0xDFFF)
                return at + 12;
        }
        if (*unit >= 0xD800 && *unit <= 0xDFFF)
            replace(at, at + 6, escapedReplacement);
        return at + 6;
    }

    /// Of a sequence that breaks off, the bytes up to the break become one U+FFFD, as a browser decodes them.
    std::size_t skipCharacter(std::size_t at) {
        const Utf8Sequence sequence = utf8SequenceAt(text_, at);
        if (!sequence.wellFormed)
            replace(at, at + sequence.length, replacementCharacter);
        return at + sequence.length;
    }

    // Calls must come in rising order without overlap, since `out_` holds the mended form of
    // everything before `copied_`. For [1e400,2] this adds "[" and "null" and sets `copied_` to 6;
    // mended() then adds ",2]".
    void replace(std::size_t from, std::size_t to, std::string_view with) {
        out_.append(text_.substr(copied_, from - copied_));
        out_.append(with);
        copied_ = to;
    }

    // Not owned: the text must outlive this object.
    std::string_view text_;
    std::string out_;
    std::size_t copied_ = 0;
};

} // namespace

/// Builds the value as the parser reports it, and stops the parser where nesting gets too deep.
class Json::Reader final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A value above the signed 64-bit range becomes a double, which keeps its size but rounds
        // its last digits.
        return add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(object()); }
    bool start_array(std::size_t) override { return open(array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The member is added with a null that add() overwrites once the value is complete. The
        // parser reports names only inside an object, so the top of the stack is one.
        std::get<Object>(open_.back().value_).emplace_back(std::move(name), Json());
        return true;
    }
    // Returning false makes the parse fail quietly, without an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool open(Json container) {
        open_.push_back(std::move(container));
        return open_.size() <= maxDepth;
    }

    bool close() {
        // Taken off the stack before add() runs, so that the finished container goes into its
        // parent, or into `result` if it was the outermost.
        Json finished = std::move(open_.back());
        open_.pop_back();
        return add(std::move(finished));
    }

    bool add(Json value) {
        if (open_.empty())
            result = std::move(value);
        else if (auto* members = std::get_if<Object>(&open_.back().value_))
            members->back().second = std::move(value);
        else
            open_.back().push(std::move(value));
        return true;
    }

    // The containers still unfinished, outermost first.
    std::vector<Json> open_;
};

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would become a bool, as that conversion from a pointer
// ranks before one to a string class. The pointer must not be null.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::object(Object members) {
    return {std::move(members)};
}

Json Json::array(Array items) {
    return {std::move(items)};
}

std::optional<Json> Json::parse(std::string_view text) {
    // Measured before mending, which may lengthen the text.
    if (text.size() > maxBytes)
        return std::nullopt;
    Mender mender(text);
    Reader reader;
    if (!mender.run() || !nlohmann::json::sax_parse(mender.mended(), &reader))
        return std::nullopt;
    return std::move(reader.result);
}

std::string Json::dump() const {
    std::vector<std::string> pieces;
    if (isArray()) {
        for (const Json& item : items())
            pieces.push_back(item.dump());
        return concat("[", join(pieces, ","), "]");
    }
    if (isObject()) {
        for (const auto& [name, value] : members())
            pieces.push_back(concat(quoteText(name), ":", value.dump()));
        return concat("{", join(pieces, ","), "}");
    }
    // Has to come before id(), which would return a text without quotes. Only numbers get a result
    // from id() below; null and numbers that are not finite are written as null.
    if (const auto* value = std::get_if<std::string>(&value_))
        return quoteText(*value);
    if (const auto value = boolean())
        return *value ? "true" : "false";
    return id().value_or("null");
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value_);
}

std::optional<bool> Json::boolean() const {
    const auto* value = std::get_if<bool>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

bool Json::isTrue() const {
    return boolean().value_or(false);
}

std::optional<double> Json::number() const {
    if (const auto* value = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*value);
    // Infinity and NaN count as absent, so callers can compare and convert without checking for
    // them.
    if (const auto* value = std::get_if<double>(&value_); value && std::isfinite(*value))
        return *value;
    return std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
    const auto value = number();
    // Tested before the cast, which is undefined for a double outside the target's range. The cast
    // drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (!value || std::abs(*value) > maxExactInteger)
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<int> Json::smallInteger() const {
    const auto value = integer();
    if (!value || std::abs(*value) > maxSmallInteger)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> Json::text() const {
    const auto* value = std::get_if<std::string>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> Json::id() const {
    // Read directly and not through number(), so an id above 2^53, such as 9007199254740993, keeps
    // all its digits.
    if (const auto* value = std::get_if<std::int64_t>(&value_))
        return std::to_string(*value);
    if (const auto value = number())
        return numberText(*value);
    return text();
}

const Json& Json::operator[](std::string_view name) const {
    const auto all = members();
    // Searched from the back, so the later of two members with one name is found first. What is
    // returned refers into this value, and adding or erasing members may invalidate it.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Member& it) { return it.first == name; });
    return found == all.rend() ? null() : found->second;
}

const Json& Json::at(std::size_t index) const {
    return index < items().size() ? items()[index] : null();
}

// A view into this value, which a later push() may leave dangling.
std::span<const Json> Json::items() const {
    const auto* value = std::get_if<Array>(&value_);
    return value ? std::span<const Json>(*value) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    const auto* value = std::get_if<Object>(&value_);
    return value ? std::span<const Member>(*value) : std::span<const Member>();
}

void Json::set(std::string_view name, Json value) {
    // Whatever the value held before is dropped.
    if (!isObject())
        value_ = Object();
    auto& all = std::get<Object>(value_);
    // Replaces the member that operator[] would find; an earlier one of the same name stays.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Member& it) { return it.first == name; });
    if (found == all.rend())
        all.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

void Json::erase(std::string_view name) {
    // Removes all members of that name. Removing just the last would let an earlier one show
    // through.
    if (auto* all = std::get_if<Object>(&value_))
        std::erase_if(*all, [&](const Member& it) { return it.first == name; });
}

void Json::push(Json value) {
    if (!isArray())
        value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    if (isObject() && other.isObject()) {
        // Order does not matter, and both sides' members are checked so that an extra one on
        // either side counts. A missing member reads as null, so {"a":null} equals {}.
        const auto agree = [&](const Member& it) { return (*this)[it.first] == other[it.first]; };
        return std::ranges::all_of(members(), agree) && std::ranges::all_of(other.members(), agree);
    }
    if (value_.index() != other.value_.index())
        return number() && number() == other.number();
    return value_ == other.value_;
}

} // namespace pikora
