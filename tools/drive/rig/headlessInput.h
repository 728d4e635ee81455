// A keyboard without an editor: the caret is always at the end, and the engine draws the field.
#pragma once

#include "platform/textInput.h"

#include <optional>

namespace pikora::drive {

class HeadlessInput final : public platform::TextInput {
public:
    void begin(platform::TextEditing editing) override { editing_ = std::move(editing); }
    void setText(const std::string& text) override;
    void place(Rect, Rect) override {}
    void end() override { editing_.reset(); }
    bool drawsText() const override { return false; }
    /// The driver plays a phone, whose keyboard the forms make room for.
    bool showsKeyboard() const override { return true; }

    /// Nothing while no field has the focus; the keys then do nothing.
    const std::optional<platform::TextEditing>& editing() const { return editing_; }
    void type(std::string_view character);
    void backspace();
    void enter();

private:
    /// The listener may end the editing, and with it `editing`.
    static void edit(platform::TextEditing& editing, const std::string& text);

    std::optional<platform::TextEditing> editing_;
};

/// The characters of a UTF-8 text.
std::vector<std::string> charactersOf(std::string_view text);

} // namespace pikora::drive
