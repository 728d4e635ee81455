/*
 * Draws a sliding on/off control and keeps its state. A tap and Switch::setOn() both end in
 * SwitchState::setOn(), which records the new value at once and lets a tween bring the knob and
 * the track's colour after it. Only the tap goes on to call onChange.
 */
#include "engine/switch.h"

#include "engine/node.h"

#include <cmath>

namespace pikora {
namespace {

constexpr Size trackSize{88, 48};
constexpr float knobRadius = 19;
// (88 - 48) / 2 = 20 units either way from the middle, which puts the knob's centre on that of the
// track's rounded end.
constexpr float knobTravel = (trackSize.width - trackSize.height) / 2;

class SwitchState final : public Behaviour {
public:
    SwitchState(const Group& view, SwitchOptions options)
        : options_(std::move(options)),
          track_(view.roundedRect(Rect::around({}, trackSize), trackSize.height / 2, options_.offColor)),
          knob_(view.circle({}, knobRadius, Color::white())) {
        show(options_.on ? 1 : 0);
        view.setTouchSize({120, 80}).onTap([this] {
            setOn(!options_.on);
            if (options_.onChange)
                options_.onChange(options_.on);
        });
    }

    bool isOn() const { return options_.on; }

    void setOn(bool on) {
        options_.on = on;
        // The tween before must not go on pulling the other way. The new one starts from shown_,
        // so a flip halfway through turns back without a jump.
        knob_.cancelTransitions();
        const auto step = [this, from = shown_, to = on ? 1.F : 0.F](float way) { show(std::lerp(from, to, way)); };
        knob_.tween({.time = 160ms, .easing = Easing::OutQuad, .step = step});
    }

private:
    void show(float howFarOn) {
        shown_ = howFarOn;
        knob_.setX(std::lerp(-knobTravel, knobTravel, howFarOn));
        track_.setFill(options_.offColor.mixed(options_.onColor, howFarOn));
    }

    SwitchOptions options_;
    Shape track_;
    Shape knob_;
    float shown_ = 0;
};

} // namespace

Switch Switch::create(const Group& parent, SwitchOptions options) {
    const Group view = parent.group();
    return makeWidget<Switch, SwitchState>(view, view, std::move(options));
}

bool Switch::isOn() const {
    const auto* state = stateOf<SwitchState>(*this);
    return state && state->isOn();
}

void Switch::setOn(bool on) const {
    if (auto* state = stateOf<SwitchState>(*this))
        state->setOn(on);
}

} // namespace pikora
