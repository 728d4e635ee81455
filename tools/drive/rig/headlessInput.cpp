/*
 * Plays the part of a keyboard for whichever field is being edited. Typing and deleting store the
 * new text and then tell the field's listener, while setText stores it silently.
 */
#include "drive/rig/headlessInput.h"

#include "base/text.h"

namespace pikora::drive {

void HeadlessInput::setText(const std::string& text) {
    if (editing_)
        editing_->text = text;
}

void HeadlessInput::type(std::string_view character) {
    if (editing_)
        edit(*editing_, concat(editing_->text, character));
}

void HeadlessInput::backspace() {
    if (editing_ && !editing_->text.empty())
        edit(*editing_, std::string(firstBytes(editing_->text, editing_->text.size() - 1)));
}

void HeadlessInput::enter() {
    if (!editing_ || editing_->multiLine)
        return type("\n");
    // A copy, because the listener may end the editing.
    const auto onReturn = editing_->onReturn;
    onReturn();
}

// The text is stored and the listener copied before the call, since ending the edit destroys both
// the field's state and the original listener.
void HeadlessInput::edit(platform::TextEditing& editing, const std::string& text) {
    editing.text = text;
    const auto onEdited = editing.onEdited;
    onEdited(text);
}

std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Continuation bytes have the form 10xxxxxx, so the two bytes of é stay together.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

} // namespace pikora::drive
