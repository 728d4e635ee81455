// What the screens of the giveaway and of the sponsor's promotion share.
#pragma once

#include "ui/layout.h"
#include "ui/style.h"
#include "ui/winNotice.h"

namespace pikora {

namespace ui {
class Form;
}

/// The links to the official rules and the privacy policy, side by side. An overlay comes back when the page closes.
Group legalLinks(App& app, const Group& parent, Color color);

/// Starts a form with a picture across the screen, which has a close cross at its top right. Answers its frame.
Rect addHeaderArt(ui::Form& form, const File& picture, float height, std::function<void()> onClose);

/// The id of the contest whose sweepstakes the user is entering; empty when there is none.
std::string currentContestId(const ApplicationData& data);

/// The dark-blue panel that invites to the giveaway, and later confirms the entry.
class GiveawayNotice : public ui::WinNotice<> {
public:
    using WinNotice::WinNotice;

protected:
    static constexpr float panelWidth = 572;

    /// Builds the panel around `picture` and what `fill` stacks below it; x = 0 is the panel's middle.
    void buildPanel(const File& picture, const std::function<void(const Group&, ui::Column&)>& fill) const;
    void fadeAway() const;
};

} // namespace pikora
