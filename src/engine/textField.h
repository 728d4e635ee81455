// A place to type. It has no frame or background of its own.
//
// The field with the focus borrows the phone's editor, which follows it about and steps aside under an overlay or
// an alert. A scene change, an overlay or the field's removal ends the editing.
#pragma once

#include "engine/display.h"
#include "platform/textInput.h"

namespace pikora {

struct TextFieldOptions {
    /// Its font, size, colour, and whether it is centred.
    TextStyle style{.color = Color::black(), .align = Align::Left};
    std::string placeholder;
    Keyboard keyboard = Keyboard::Default;
    bool secure = false;
    bool multiLine = false;
};

struct FieldEvent {
    /// Submitted is the return key; the field keeps the focus until it is given away.
    enum class Phase { Began, Editing, Submitted, Ended };

    Phase phase = Phase::Began;
    std::string text;
    /// While editing: the text before this change.
    std::string oldText;
};

class TextField : public Handle<TextField> {
public:
    using Handle::Handle;

    static TextField create(const Group& parent, Rect frame, TextFieldOptions options = {});

    std::string text() const;
    /// Reports no event, and leaves the caret at the end.
    TextField setText(std::string text) const;
    TextField setColor(Color color) const;
    TextField onInput(std::function<void(const FieldEvent&)> listener) const;

    /// Stage::clearFocus() takes it away again.
    void focus() const;
    bool hasFocus() const;
};

} // namespace pikora
