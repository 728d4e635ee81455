// The checks of the brand-account sign-up.
#pragma once

#include <string_view>

namespace pikora {

/// At least four bytes, and not the words with which the field asks for it.
bool isUsableLumioId(std::string_view id);

inline constexpr const char* lumioIdPrompt = "Lumio ID";

} // namespace pikora
