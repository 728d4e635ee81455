// Damages a server's reply, as a bug or a new version of the server might.
#pragma once

#include <cstdint>
#include <string>

namespace pikora::drive {

/// In JSON, a few values go missing or change their type or size; anything else is cut short. A seed always does
/// the same to the same body.
std::string mutated(const std::string& body, std::uint64_t seed);

} // namespace pikora::drive
