// The phone's text editor and keyboard. There is one, lent to whichever field has the focus; the engine draws
// all other fields itself.
#pragma once

#include "base/geometry.h"
#include "base/lifetime.h"

#include <string>

namespace pikora {

enum class Keyboard { Default, Email, Number, Phone };

namespace platform {

struct TextEditing {
    std::string text;
    std::string placeholder;
    /// A design name, as in TextStyle.
    std::string font;
    /// In content units.
    float fontSize = 0;
    Color color;
    bool centered = false;
    bool secure = false;
    bool multiLine = false;
    Keyboard keyboard = Keyboard::Default;

    /// The user changed the text.
    Callback<const std::string&> onEdited;
    Callback<> onReturn;
};

class TextInput {
public:
    virtual ~TextInput() = default;

    /// Replaces any editing under way. The caret starts at the end.
    virtual void begin(TextEditing editing) = 0;
    /// Changes the text, without a report, and puts the caret at its end.
    virtual void setText(const std::string& text) = 0;
    /// Puts the editor on `frame`, of which `shown` may be seen; both in content units. An empty `shown` hides it.
    virtual void place(Rect frame, Rect shown) = 0;
    virtual void end() = 0;
    /// False where there is no window to put an editor in; the engine then draws the focused field too.
    virtual bool drawsText() const = 0;
    /// Whether editing brings up a keyboard on the screen, over the lower part of the app, as a phone's does. A
    /// desktop types on its own keyboard and shows none, so nothing on the screen need make room for one.
    virtual bool showsKeyboard() const = 0;
};

} // namespace platform
} // namespace pikora
