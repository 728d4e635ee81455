/*
 * Reads a received reply: its body as JSON and its headers by name.
 */
#include "platform/http.h"

#include "base/text.h"

namespace pikora {

Json Reply::json() const {
    return isError ? Json() : Json::parse(response).value_or(Json());
}

std::optional<std::string> Reply::header(std::string_view name) const {
    // Of several headers with one name, the first wins.
    for (const auto& [key, value] : responseHeaders) {
        if (lowerCase(key) == lowerCase(name))
            return value;
    }
    return std::nullopt;
}

} // namespace pikora
