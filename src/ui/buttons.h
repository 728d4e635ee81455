// The buttons of the house. Each is centred on its own origin, so at() places it by its middle.
#pragma once

#include "engine/display.h"
#include "ui/style.h"

namespace pikora::ui {

using Action = std::function<void()>;

struct PillOptions {
    Size size{440, 84};
    Color fill = color::blue;
    Color labelColor = color::white;
    const char* font = font::oswald;
    /// 0 for a size that suits the height.
    float fontSize = 0;
    /// The opacity of plate and label alike while the button cannot be pressed; when absent the plate grows faint
    /// and the label only a little.
    std::optional<float> unavailableAlpha;
};

/// The main action of a screen.
class PillButton : public Handle<PillButton> {
public:
    PillButton() = default;
    PillButton(const Group& parent, std::string label, Action action, PillOptions options = {});

    PillButton setLabel(std::string label) const;
    /// An unavailable button is grey and faint, and cannot be pressed.
    PillButton setAvailable(bool available) const;

private:
    Image plate_;
    Text label_;
    Color fill_;
    std::optional<float> unavailableAlpha_;
};

/// A second choice or a link: words alone.
Text textButton(const Group& parent, std::string label, Action action,
                TextStyle style = {.font = font::proxima, .size = 28, .color = color::slate});

/// A picture, tinted and fitted into a square of `size`, with room for a finger around it.
Image iconButton(const Group& parent, const File& picture, float size, Color tint, Action action);
/// A touch area given as shares of a screen's width and height.
struct ScreenShare {
    float width = 0;
    float height = 0;

    constexpr Size of(Size screen) const { return {screen.width * width, screen.height * height}; }
};

/// The corner that most screens give their way out.
inline constexpr ScreenShare cornerExit{0.35F, 0.1F};

/// The area around a close cross or a back arrow that still takes a finger. By default it is a little larger than a
/// fingertip; a screen whose corner is its way out gives a larger one, so that a thumb finds it without aiming.
struct ExitOptions {
    std::optional<Size> touch;
};

Image closeCross(const Group& parent, Ground ground, Action action, ExitOptions options = {});
Image backArrow(const Group& parent, Ground ground, Action action, ExitOptions options = {});

} // namespace pikora::ui
