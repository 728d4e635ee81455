// The house style: the colours, type faces and measures that every screen is made from.
#pragma once

#include "engine/art.h"

namespace pikora::ui {

namespace color {
/// The stage.
inline constexpr Color navy = Color::hex(0x001933);
/// Panels, and strong text on a light ground.
inline constexpr Color deepBlue = Color::hex(0x002E56);
/// Actions.
inline constexpr Color blue = Color::hex(0x148AFF);
/// Prizes.
inline constexpr Color yellow = Color::hex(0xFFDB00);
inline constexpr Color amber = Color::hex(0xFFC000);
inline constexpr Paint gold{yellow, amber};
/// Right.
inline constexpr Color green = Color::hex(0x0FB17F);
/// Wrong, and live.
inline constexpr Color red = Color::hex(0xD20A1E);
/// Text.
inline constexpr Color ink = Color::hex(0x303740);
/// Quiet text: slate on a light ground, mist on a dark one.
inline constexpr Color slate = Color::hex(0x7E8C96);
inline constexpr Color mist = Color::hex(0xB4C7D5);
inline constexpr Color paper = Color::hex(0xFCFCFD);
inline constexpr Color band = Color::hex(0xE9EEF2);
/// Every other row of a list.
inline constexpr Color stripe = Color::hex(0xF2F5F8);
/// Dividing lines.
inline constexpr Color hairline = Color::hex(0xD5DEE6);
inline constexpr Color white = Color::white();

/// A colour from outside, such as a team's, darkened if it is too pale to read on a light ground.
constexpr Color legibleOnPaper(Color color) {
    const float brightness = 0.3F * color.red + 0.59F * color.green + 0.11F * color.blue;
    return brightness > 0.75F ? color.mixed(ink, 0.5F) : color;
}
} // namespace color

namespace font {
/// Titles, labels, buttons and figures.
inline constexpr const char* oswaldLight = "Oswald-Light";
inline constexpr const char* oswald = "Oswald-Regular";
inline constexpr const char* oswaldMedium = "Oswald-Medium";
inline constexpr const char* oswaldBold = "Oswald-Bold";
/// Sentences.
inline constexpr const char* proxima = "ProximaNova-Regular";
inline constexpr const char* proximaSemibold = "ProximaNova-Semibold";
inline constexpr const char* proximaBold = "ProximaNova-Bold";
inline constexpr const char* condensed = "ProximaNovaCond-Regular";
inline constexpr const char* condensedBold = "ProximaNovaCond-Bold";
/// The television show's own face.
inline constexpr const char* neuePlak = "NeuePlak-CondSemiBold";
/// Prizes and headlines.
inline constexpr const char* industry = "Industry-Ultra";
} // namespace font

/// What a piece lies on, which decides the colours that it takes.
enum class Ground { Light, Dark };

constexpr Color textColorOn(Ground ground) {
    return ground == Ground::Light ? color::ink : color::white;
}
constexpr Color quietColorOn(Ground ground) {
    return ground == Ground::Light ? color::slate : color::mist;
}

/// Between the screen's sides and what stands on it.
inline constexpr float margin = 28;
inline constexpr float cardRadius = 24;
inline constexpr Shadow cardShadow{.blur = 16, .offsetY = 6, .color = color::navy.withAlpha(0.18F)};
/// The least area that a finger is asked to hit.
inline constexpr Size fingerSize{88, 88};

} // namespace pikora::ui
