/*
 * Turns loosely typed fields into one type, whether they came as text or number.
 */
#include "model/wire.h"

#include "base/text.h"

namespace pikora {

std::string textOf(const Json& json) {
    return json.id().value_or("");
}

std::optional<double> numberOf(const Json& json) {
    const auto text = json.text();
    return text ? parseNumber(*text) : json.number();
}

} // namespace pikora
