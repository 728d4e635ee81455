#include "base/json.h"

#include "base/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace pikora {
namespace {

constexpr std::size_t maxDepth = 64;
constexpr std::size_t maxBytes = 32 << 20;
constexpr double maxExactInteger = 9007199254740992.0;
constexpr std::int64_t maxSmallInteger = 1'000'000'000;

const Json& null() {
    static const Json value;
    return value;
}

std::string quoteText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

/// Builds the value as the parser reports it, and stops the parser where nesting gets too deep.
class Json::Reader final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override {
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
        std::get<Object>(open_.back().value_).emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool open(Json container) {
        open_.push_back(std::move(container));
        return open_.size() <= maxDepth;
    }

    bool close() {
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

    std::vector<Json> open_;
};

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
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
    Reader reader;
    if (text.size() > maxBytes || !nlohmann::json::sax_parse(text, &reader))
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
    if (const auto* value = std::get_if<double>(&value_); value && std::isfinite(*value))
        return *value;
    return std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
    const auto value = number();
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
    if (const auto* value = std::get_if<std::int64_t>(&value_))
        return std::to_string(*value);
    if (const auto value = number())
        return numberText(*value);
    return text();
}

const Json& Json::operator[](std::string_view name) const {
    const auto all = members();
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Member& it) { return it.first == name; });
    return found == all.rend() ? null() : found->second;
}

const Json& Json::at(std::size_t index) const {
    return index < items().size() ? items()[index] : null();
}

std::span<const Json> Json::items() const {
    const auto* value = std::get_if<Array>(&value_);
    return value ? std::span<const Json>(*value) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    const auto* value = std::get_if<Object>(&value_);
    return value ? std::span<const Member>(*value) : std::span<const Member>();
}

void Json::set(std::string_view name, Json value) {
    if (!isObject())
        value_ = Object();
    auto& all = std::get<Object>(value_);
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Member& it) { return it.first == name; });
    if (found == all.rend())
        all.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

void Json::erase(std::string_view name) {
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
        const auto agree = [&](const Member& it) { return (*this)[it.first] == other[it.first]; };
        return std::ranges::all_of(members(), agree) && std::ranges::all_of(other.members(), agree);
    }
    if (value_.index() != other.value_.index())
        return number() && number() == other.number();
    return value_ == other.value_;
}

} // namespace pikora
