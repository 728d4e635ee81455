// How the core knows a screen without including it. The ids themselves are in screens.h.
#pragma once

#include <string_view>

namespace pikora {

/// How a screen is usually opened. A few are opened either way.
enum class Shown { AsScene, AsOverlay };

/// A screen of any parameter type. The default value names no screen.
struct ScreenName {
    std::string_view name;
    Shown shown = Shown::AsScene;

    explicit constexpr operator bool() const { return !name.empty(); }
    constexpr bool operator==(const ScreenName& other) const { return name == other.name; }
};

struct NoParams {};

template <class Params = NoParams>
struct ScreenId : ScreenName {
    // Set in the body, because the static analyzer loses a base that is built from a braced list.
    constexpr ScreenId(std::string_view moduleName, Shown usually) {
        name = moduleName;
        shown = usually;
    }
};

} // namespace pikora
