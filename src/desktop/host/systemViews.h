// How the phone's own dialogs look. These only draw; SystemUi decides what shows and what a tap means.
#pragma once

#include "engine/display.h"
#include "platform/dialogs.h"

namespace pikora::desktop {

/// Gets the index of the tapped button.
using ButtonHandler = std::function<void(int)>;

/// Dims `screen` and puts the alert in its middle, under an icon if one is named.
void drawAlert(const Group& layer, Rect screen, const Alert& alert, const std::string& icon,
               const ButtonHandler& onButton);
/// Slides up from the bottom, with the alert's title, message and buttons around the picture.
void drawShareSheet(const Group& layer, Rect screen, const Alert& alert, const std::optional<File>& picture,
                    const ButtonHandler& onButton);
void drawActivityIndicator(const Group& layer, Rect screen);
void drawSpinner(const Group& layer, Point center);
/// Drops in at the top and leaves by itself. It takes no touches.
void drawBanner(const Group& layer, Rect screen, const std::string& icon, const std::string& title,
                const std::string& message);

} // namespace pikora::desktop
