// Damages a server's reply, as a bug or a new version of the server might.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pikora::drive {

/// In JSON, a few values go missing or change their type or size; anything else is cut short. A seed always does
/// the same to the same body.
std::string mutated(const std::string& body, std::uint64_t seed);

/// The members of a JSON body by where they lie, such as "payload.questions.parts.type": a list's elements share
/// the name of the list. Each comes once, in the order in which the body holds it; nothing for a body that is no JSON.
std::vector<std::string> fieldPaths(const std::string& body);

enum class FieldDamage { Missing, Null, Retyped };

/// Damages the member at `path` wherever the body holds it, in every element of the lists on the way. A member that
/// is retyped becomes a text, or a number when it was a text.
std::string damagedField(const std::string& body, std::string_view path, FieldDamage damage);

} // namespace pikora::drive
