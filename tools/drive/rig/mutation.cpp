/*
 * Damages JSON replies, either one chosen field at a time or at random. fieldPaths lists the
 * dotted paths that damagedField accepts, and damagedField applies one kind of damage wherever
 * such a path leads. mutated instead spreads damage over the whole body, with all its choices
 * drawn from the seed, so the same body and seed give the same result.
 */
#include "drive/rig/mutation.h"

#include "base/json.h"
#include "base/text.h"

#include <algorithm>
#include <random>

namespace pikora::drive {
namespace {

// Containers count as well as what they hold: {"a":[1,2]} has four values. The count is therefore
// at least 1, which keeps the odds in Mutator above zero.
std::size_t valueCount(const Json& json) {
    std::size_t count = 1;
    for (const Json& item : json.items())
        count += valueCount(item);
    for (const auto& [name, value] : json.members())
        count += valueCount(value);
    return count;
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t values) : random_(seed) {
        // From about one value of the reply to about one in eight.
        constexpr std::size_t densest = 8;
        constexpr std::size_t degrees = 8;
        // A value is hit once in odds_ draws. With 200 values the shift gives 200, 100, 50 and so
        // on, but never less than 8; with 5 values it is always 5, so small replies expect about
        // one hit.
        odds_ = std::max(values >> (random_() % degrees), std::min(values, densest));
    }

    // The outermost value keeps its type, as only what lies inside it can be replaced or dropped.
    // A bare number or text comes back unchanged.
    Json damagedInside(const Json& json) {
        if (!json.isArray() && !json.isObject())
            return json;
        Json copy = json.isArray() ? Json::array() : Json::object();
        for (const Json& item : json.items()) {
            if (auto kept = damaged(item))
                copy.push(std::move(*kept));
        }
        for (const auto& [name, value] : json.members()) {
            if (auto kept = damaged(value))
                copy.set(name, std::move(*kept));
        }
        return copy;
    }

private:
    /// Nothing when the value goes missing.
    std::optional<Json> damaged(const Json& json) {
        // A value that is spared is still searched for damage further in. One that is hit goes
        // missing one time in four, and is otherwise replaced along with everything inside it.
        if (random_() % odds_ != 0)
            return damagedInside(json);
        if (random_() % 4 == 0)
            return std::nullopt;
        return oddValues_[random_() % oddValues_.size()];
    }

    // The draw picks by index, so adding or moving an entry changes what an existing seed
    // produces.
    const Json::Array oddValues_ = {Json(),
                                    true,
                                    false,
                                    0,
                                    -1,
                                    99,
                                    0.5,
                                    999'999'999,
                                    9e15,
                                    -1e300,
                                    "",
                                    "../x %s é🏈",
                                    std::string(300, 'W'),
                                    Json::array(),
                                    Json::object()};
    std::mt19937_64 random_;
    std::size_t odds_ = 1;
};

// Arrays add nothing to a path, so their elements share one: {"a":[{"b":1},{"b":2}]} gives a and
// a.b, each once.
void collectPaths(const Json& json, const std::string& path, std::vector<std::string>& paths) {
    for (const Json& item : json.items())
        collectPaths(item, path, paths);
    for (const auto& [name, value] : json.members()) {
        const std::string inner = path.empty() ? name : concat(path, '.', name);
        if (std::ranges::find(paths, inner) == paths.end())
            paths.push_back(inner);
        collectPaths(value, inner, paths);
    }
}

Json retyped(const Json& value) {
    if (value.text())
        return 7;
    if (value.isObject())
        return Json::array({value});
    // Numbers, booleans, null and arrays become their JSON as text, so 5 turns into "5".
    return value.dump();
}

void damage(Json& json, std::span<const std::string> path, FieldDamage how) {
    if (path.empty())
        return;
    if (json.isArray()) {
        Json::Array items(json.items().begin(), json.items().end());
        // The array uses up no part of the path; the same damage is done in each element that has
        // the field.
        for (Json& item : items)
            damage(item, path, how);
        json = Json::array(std::move(items));
        return;
    }
    const auto members = json.members();
    // Setting a name that is absent would add a field that the body never had.
    if (std::ranges::none_of(members, [&](const auto& each) { return each.first == path.front(); }))
        return;
    const Json& member = json[path.front()];
    if (path.size() > 1) {
        Json inner = member;
        damage(inner, path.subspan(1), how);
        return json.set(path.front(), std::move(inner));
    }
    switch (how) {
    case FieldDamage::Missing: return json.erase(path.front());
    case FieldDamage::Null: return json.set(path.front(), Json());
    case FieldDamage::Retyped: return json.set(path.front(), retyped(member));
    }
}

} // namespace

std::vector<std::string> fieldPaths(const std::string& body) {
    std::vector<std::string> paths;
    if (const auto json = Json::parse(body))
        collectPaths(*json, "", paths);
    return paths;
}

std::string damagedField(const std::string& body, std::string_view path, FieldDamage how) {
    auto json = Json::parse(body);
    if (!json)
        return body;
    damage(*json, split(path, '.'), how);
    return json->dump();
}

std::string mutated(const std::string& body, std::uint64_t seed) {
    const auto json = Json::parse(body);
    // A body that is not JSON is cut short instead: ten bytes with seed 23 keep the first three.
    // The lower bound of 1 avoids a division by zero for an empty body.
    if (!json)
        return body.substr(0, seed % std::max<std::size_t>(body.size(), 1));
    // Sparse damage can miss every value, so the next seeds get a try.
    constexpr std::uint64_t tries = 16;
    Json result = *json;
    // Each seed has its own block of sixteen, so seed 2 tries 32 to 47 and seed 3 starts at 48. If
    // no try changes anything, the body returns with its values intact.
    for (std::uint64_t attempt = 0; attempt < tries && result == *json; ++attempt)
        result = Mutator(seed * tries + attempt, valueCount(*json)).damagedInside(*json);
    return result.dump();
}

} // namespace pikora::drive
