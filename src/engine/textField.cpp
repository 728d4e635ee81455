/*
 * Shows a line or block of text as a label, and hands it to the phone's editor while the field has
 * the focus. Focus goes through the Stage, which ends the last field's editing before the next
 * begins. From then on the editor's callbacks change the text, redraw the label and report to the
 * listener, and each composed frame moves the editor to where the field is. Losing the focus or
 * being removed gives the editor back.
 */
#include "engine/textField.h"

#include "base/text.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "engine/touchRouter.h"

namespace pikora {
namespace {

constexpr float placeholderAlpha = 0.4F;

class Field final : public Behaviour {
public:
    Field(const Group& view, TextFieldOptions options)
        : options(std::move(options)), view_(view), stage_(view.node()->stage) {
        view.onTap([this] { focus(); });
        redraw();
    }

    TextFieldOptions options;
    std::string text;
    std::function<void(const FieldEvent&)> onInput;
    bool focused = false;

    // Reports nothing to onInput. The editor is told only while this field has it, since otherwise
    // it may be serving another one.
    void setText(std::string newText) {
        if (newText == text)
            return;
        text = std::move(newText);
        if (focused)
            stage_.textInput().setText(text);
        redraw();
    }

    /// After a change of the options.
    void restyle() {
        // The editor got its style when it was borrowed, so it is borrowed again with the new one.
        // The focus stays, and no second Began is reported.
        if (focused)
            borrowEditor();
        redraw();
    }

    void focus() {
        if (focused)
            return;
        // This runs the last field's loseFocus(), and so its listener, before it returns.
        stage_.takeFocus({view_, [this] { loseFocus(); }});
        // The field that lost the focus may have answered by removing this one.
        if (!view_)
            return;
        focused = true;
        borrowEditor();
        report({.phase = FieldEvent::Phase::Began, .text = text});
    }

    // No Ended is reported here, unlike in loseFocus().
    void removed() override { returnEditor(); }

    std::optional<std::string> fieldText() const override { return shownText(); }

private:
    std::string shownText() const {
        if (!options.secure)
            return text;
        // One dot for each character rather than each byte, so the dots do not give away how the
        // text is encoded.
        std::string dots;
        for (std::size_t left = characterCount(text); left > 0; --left)
            dots += "•";
        return dots;
    }

    void borrowEditor() {
        // The callbacks below and the subscription to composing hang on editing_. Renewing it
        // first keeps those of an earlier borrowing from running beside the new ones when
        // restyle() borrows again.
        editing_.renew();
        const auto edited = [this](const std::string& newText) {
            // The text is replaced before the redraw and the report, so that both see the new one.
            std::string oldText = std::exchange(text, newText);
            redraw();
            report({.phase = FieldEvent::Phase::Editing, .text = text, .oldText = std::move(oldText)});
        };
        const auto submitted = [this] { report({.phase = FieldEvent::Phase::Submitted, .text = text}); };
        stage_.textInput().begin({.text = text,
                                  .placeholder = options.placeholder,
                                  .font = options.style.font,
                                  .fontSize = options.style.size,
                                  .color = options.style.color.from,
                                  .centered = options.style.align == Align::Center,
                                  .secure = options.secure,
                                  .multiLine = options.multiLine,
                                  .keyboard = options.keyboard,
                                  .onEdited = {editing_, edited},
                                  .onReturn = {editing_, submitted}});
        stage_.composing.subscribe({editing_, [this] { placeEditor(); }});
        // The editor is placed only when a frame is composed, so one is asked for even if nothing
        // else has changed.
        stage_.invalidate();
    }

    void returnEditor() {
        editing_.renew();
        // Both loseFocus() and removed() come here; the exchange lets end() be called only if this
        // field still holds the editor.
        if (std::exchange(focused, false))
            stage_.textInput().end();
    }

    void loseFocus() {
        returnEditor();
        // placeEditor() may have hidden the label while the editor drew the text in its stead.
        label_.setVisible(true);
        report({.phase = FieldEvent::Phase::Ended, .text = text});
    }

    void placeEditor() const {
        const Rect shown = view_.node()->shownFrame();
        // The editor is open only if part of the field is shown and a touch at the middle of that
        // part would get to it. Otherwise it is given an empty rectangle, and the label stands in
        // for it.
        const bool open = !shown.empty() && stage_.touches().reaches(*view_.node(), shown.center());
        stage_.textInput().place(view_.frameOnStage(), open ? shown : Rect());
        label_.setVisible(!open || !stage_.textInput().drawsText());
    }

    void redraw() {
        const Rect box = view_.node()->bounds();
        TextStyle style = options.style;
        (options.multiLine ? style.width : style.maxWidth) = box.width;
        if (text.empty())
            style.color = style.color.from.withAlpha(placeholderAlpha);
        // The same fractions choose the point of the label and the point of the box that meet. In
        // a box of 200 by 40 at (0, 0), a centred single line has its middle at (100, 20), and a
        // left-aligned block its corner at (0, 0).
        const Point placedBy{style.align == Align::Center ? 0.5F : 0, options.multiLine ? 0 : 0.5F};
        label_.remove();
        label_ = view_.text(text.empty() ? options.placeholder : shownText(), std::move(style))
                     .anchored(placedBy)
                     .at(box.at(placedBy.x, placedBy.y));
    }

    void report(const FieldEvent& event) const {
        // Called through a copy, since the listener may replace onInput while it runs.
        if (const auto listener = onInput)
            listener(event);
    }

    Group view_;
    Stage& stage_;
    Text label_;
    Lifetime editing_;
};

} // namespace

TextField TextField::create(const Group& parent, Rect frame, TextFieldOptions options) {
    // The clip is set before the Field is made, whose constructor already lays the label out in
    // the view's bounds.
    const Group view = parent.group().at(frame.x, frame.y).setClip({0, 0, frame.width, frame.height});
    return makeWidget<TextField, Field>(view, view, std::move(options));
}

std::string TextField::text() const {
    const auto* state = stateOf<Field>(*this);
    return state ? state->text : std::string();
}

TextField TextField::setText(std::string text) const {
    if (auto* state = stateOf<Field>(*this))
        state->setText(std::move(text));
    return *this;
}

TextField TextField::setColor(Color color) const {
    // The exchange stores the colour and compares the old one with it, so setting the same colour
    // again does not restart the editor.
    if (auto* state = stateOf<Field>(*this); state && std::exchange(state->options.style.color, color) != color)
        state->restyle();
    return *this;
}

TextField TextField::onInput(std::function<void(const FieldEvent&)> listener) const {
    if (auto* state = stateOf<Field>(*this))
        state->onInput = std::move(listener);
    return *this;
}

void TextField::focus() const {
    if (auto* state = stateOf<Field>(*this))
        state->focus();
}

bool TextField::hasFocus() const {
    const auto* state = stateOf<Field>(*this);
    return state && state->focused;
}

} // namespace pikora
