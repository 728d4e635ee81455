// What the screens of the brand account have in common: the way back, the entry boxes and the link to support.
#pragma once

#include "engine/textField.h"
#include "scripts/onboarding/onboardingScreen.h"
#include "ui/titleBar.h"

namespace pikora {

inline constexpr Color primaryRedColor = Color::hex(0xFF5A68);
/// The width of the boxes, the main button and the texts between them.
inline constexpr float brandFormWidth = 536;
inline constexpr ui::PillOptions brandButton{
    .size = {brandFormWidth, 84}, .font = ui::font::proximaBold, .fontSize = 32};

struct EntryBoxOptions {
    const char* icon = "images/iconEmail@3x.png";
    std::string placeholder;
    bool secure = false;
    /// Writes the text anew after each change, for phones whose own field is slow to show it.
    bool rewrites = false;
    /// Hears the editing begin, and end. The return key ends it.
    std::function<void(FieldEvent::Phase)> onFocus;
};

/// A white box with an icon and a text field, centred on its own origin.
struct EntryBox {
    Group view;
    TextField field;
    std::string placeholder;

    /// What the box reads: the user's text, or else its placeholder.
    std::string shownText() const { return field.text().empty() ? placeholder : field.text(); }
};

class BrandScreen : public OnboardingScreen {
public:
    using OnboardingScreen::OnboardingScreen;

protected:
    enum class BackStyle { Chevron, RedWithLabel };
    struct Header {
        /// All the controls that lead back.
        Group back;
        Rect body;
    };

    /// The whole top left corner leads back, as the chevron does.
    Header addHeader(std::string title, const ui::Action& onBack, BackStyle style = BackStyle::Chevron) const;
    EntryBox addEntryBox(const Group& parent, EntryBoxOptions options) const;
    bool isIosDevice() const;

    /// Opens the address, or the support page when it is empty.
    void openSupport(const std::string& address) const;
    void backToCarousel() const;
};

} // namespace pikora
