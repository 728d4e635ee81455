// The two halves of typing a phone number: the keys, and the line that shows what they typed.
#pragma once

#include "model/signIn.h"
#include "ui/buttons.h"

namespace pikora {

/// Ten keys that fill `area`. Each takes the taps of its whole cell. Answers what presses a key as a finger would,
/// for a keyboard's digits.
std::function<void(char digit)> addKeypad(const Group& parent, Rect area,
                                          const std::function<void(char digit)>& onDigit);

class NumberDisplay {
public:
    NumberDisplay() = default;
    NumberDisplay(const Group& parent, Point center, ui::Action onDelete);

    void show(const PhoneNumber& number) const;

private:
    Text opening_;
    Text areaCode_;
    Text closing_;
    Text localNumber_;
    Image deleteKey_;
};

} // namespace pikora
