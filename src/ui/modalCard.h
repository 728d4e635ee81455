// The light card of a notice or a prompt, over the dimmed scene.
//
// It is filled from the top down, and its buttons go into the grey band at its foot. After each addition it takes
// the height that it needs and centres itself, shrinking if the screen is too low for it.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora::ui {

struct ModalCardOptions {
    /// The close cross is there only if it has an action.
    Action onClose;
    /// The touch area of the close cross, as shares of the screen; by default the house's own.
    std::optional<ScreenShare> closeTouch;
    /// The dotted pattern at the top.
    bool dotted = true;
    /// How much the scene beneath is darkened.
    float dimming = 0.8F;
};

class ModalCard {
public:
    static constexpr float width = 572;
    /// The width that is there for what the card holds.
    static constexpr float innerWidth = width - 2 * 36;

    ModalCard(const Screen& screen, ModalCardOptions options);

    Image picture(const File& file, float height = 200);
    Text heading(std::string text);
    /// A sentence or two in quiet grey.
    Text message(std::string text);
    /// A large figure behind a dollar sign.
    Group dollarAmount(std::string amount);

    PillButton button(std::string label, Action action, PillOptions options = {});
    Text textButton(std::string label, Action action);

    /// Anything else is made in body() and then added; x = 0 is the card's middle.
    Group body() const { return body_; }
    template <class Kind>
    Kind add(Kind object, float gapAbove = 20) {
        bodyColumn_.add(object, gapAbove);
        arrange();
        return object;
    }
    /// The whole card, for an entrance of its own.
    Group view() const { return view_; }

private:
    void arrange();

    Rect room_;
    Group view_;
    Shape plate_;
    Shape bandTop_;
    Shape band_;
    Group body_;
    Group foot_;
    Column bodyColumn_{{0, 36}};
    Column footColumn_{{0, 12}};
};

} // namespace pikora::ui
