/*
 * Turns key presses into digits and shows the number typed so far. The keypad stores no number: it
 * passes each digit to the caller's handler, and the caller hands the resulting number to the
 * display.
 */
#include "scripts/onboarding/phonePad.h"

#include "base/lists.h"
#include "base/text.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// The spaces keep the 0 in the middle column; addKeypad() makes no key for them.
constexpr std::string_view keyRows[] = {"123", "456", "789", " 0 "};
constexpr float largestKey = 128;
constexpr Duration flashTime = 5ms;

void flash(const Image& key) {
    // An alpha below 1 means that the key is still flashing. Only the flash is skipped then; the
    // digit still counts, as the press handler passes it on regardless.
    if (key.alpha() < 1)
        return;
    const auto settle = [key] { key.animate({.time = flashTime, .alpha = 1, .scale = 1}); };
    key.animate({.time = flashTime, .alpha = 0.5, .scale = 1.25, .onComplete = settle});
}

ui::Action addKey(const Group& parent, Rect cell, char digit, const std::function<void(char)>& onDigit) {
    // A cell 120 high gets a key of 106; one of 150 would give 136 and is held to 128.
    const float diameter = std::min(cell.height - 14, largestKey);
    const Image key = parent.image(concat("images/login", digit, "@3x.png")).setSize({diameter, diameter});
    const auto press = [key, digit, onDigit] {
        flash(key);
        onDigit(digit);
    };
    key.at(cell.center()).setTouchSize(cell.size()).onPress(press);
    // The same action serves the finger and the keyboard, so both flash the key.
    return press;
}

} // namespace

std::function<void(char)> addKeypad(const Group& parent, Rect area, const std::function<void(char)>& onDigit) {
    std::map<char, ui::Action> keys;
    Rect row = area.topStrip(area.height / std::size(keyRows));
    for (const std::string_view digits : keyRows) {
        for (int column = 0; column < 3; ++column) {
            if (isDigit(digits[column]))
                keys[digits[column]] = addKey(parent, row.column(column, 3), digits[column], onDigit);
        }
        row.y += row.height;
    }
    // The map moves into the answer, which thus outlives this call. A character without a key is
    // ignored.
    return [keys = std::move(keys)](char digit) {
        if (const ui::Action* press = valueAt(keys, digit))
            (*press)();
    };
}

NumberDisplay::NumberDisplay(const Group& parent, Point center, ui::Action onDelete) {
    const Group line = parent.group().at(center);
    const TextStyle style{.font = ui::font::oswald, .size = 66, .color = ui::color::yellow, .align = Align::Left};
    opening_ = line.text("(", style);
    areaCode_ = line.text("", style);
    closing_ = line.text(") ", style);
    localNumber_ = line.text("", style);
    line.roundedRect({-256, 50, 512, 4}, 2, ui::color::yellow);
    deleteKey_ = ui::iconButton(line, "images/iconDelete@3x.png", 48, ui::color::white, std::move(onDelete)).at(232, 0);
}

// With nothing typed it reads (123) 456-7890 at half strength. Each part turns solid once it has a
// digit of its own.
void NumberDisplay::show(const PhoneNumber& number) const {
    const auto showPart = [](const Text& part, const std::string& typed, const char* placeholder) {
        part.setText(typed.empty() ? placeholder : typed).setAlpha(typed.empty() ? 0.5F : 1);
    };
    showPart(areaCode_, number.areaCode(), "123");
    showPart(localNumber_, number.localNumber(), "456-7890");
    // The brackets copy the area code's alpha, so this has to come after showPart() has set it.
    opening_.setAlpha(areaCode_.alpha());
    closing_.setAlpha(areaCode_.alpha());
    // Laid out anew each time, since the parts change width with their text.
    ui::row({opening_, areaCode_, closing_, localNumber_}, 2, {-236, 0}, Align::Left);
    deleteKey_.setVisible(!number.isEmpty());
}

} // namespace pikora
