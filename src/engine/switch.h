// An on/off switch.
#pragma once

#include "engine/display.h"

namespace pikora {

struct SwitchOptions {
    bool on = false;
    Color onColor = Color::hex(0x148AFF);
    Color offColor = Color::hex(0xB4C7D5);
    /// Hears the user flip it.
    std::function<void(bool)> onChange;
};

class Switch : public Handle<Switch> {
public:
    using Handle::Handle;

    /// Placed by its centre.
    static Switch create(const Group& parent, SwitchOptions options);

    bool isOn() const;
    /// Does not call `onChange`.
    void setOn(bool on) const;
};

} // namespace pikora
