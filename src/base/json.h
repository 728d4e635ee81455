// A JSON value that is safe to read whatever a server sent.
//
// Nothing here throws. A missing member or element reads as null, and a value of another type as absent, so
// `reply["user"]["name"].text().value_or("")` needs no checks on the way.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pikora {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    /// Members keep their order. Of two with one name, the later counts.
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);
    /// Null when absent.
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json object(Object members = {});
    static Json array(Array items = {});

    /// Nothing for a text that is not JSON, or is absurdly long or deep.
    static std::optional<Json> parse(std::string_view text);
    /// The compact text. Bytes that are not UTF-8 are replaced.
    std::string dump() const;

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;

    std::optional<bool> boolean() const;
    bool isTrue() const;
    std::optional<double> number() const;
    /// A number without its fraction. One beyond ±2^53 is absent, which leaves room to add and scale safely.
    std::optional<std::int64_t> integer() const;
    /// The same for counts and indices: absent beyond ±1,000,000,000.
    std::optional<int> smallInteger() const;
    std::optional<std::string> text() const;
    /// A text as it is, or a number in its shortest form: servers send ids either way.
    std::optional<std::string> id() const;

    const Json& operator[](std::string_view name) const;
    /// The element at `index`, from 0.
    const Json& at(std::size_t index) const;
    /// Empty unless this is an array.
    std::span<const Json> items() const;
    /// Empty unless this is an object.
    std::span<const Member> members() const;

    /// Adds or replaces a member; a value that is no object becomes one.
    void set(std::string_view name, Json value);
    void erase(std::string_view name);
    /// Appends an element; a value that is no array becomes one.
    void push(Json value);

    bool operator==(const Json& other) const;

private:
    class Reader;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

} // namespace pikora
