// What the screens that follow an accepted entry have in common: the toast, the bar with its edit and share icons,
// the banner campaign and the giveaway invitation.
//
// Such a screen is discarded when it is left, so each entry builds it anew.
#pragma once

#include "core/screen.h"
#include "engine/scrollView.h"
#include "model/contest.h"
#include "ui/buttons.h"

namespace pikora {

/// How long the toast stays.
inline constexpr Duration toastTime = 2000ms;

/// Says across the top of `area` that the picks are in, and fades after `toastTime`.
void entryToast(const Group& parent, Rect area);

/// Opens the share sheet with the contest's card and the words that go with `label`.
void shareEntry(App& app, const Contest& contest, ContestLabel label);

/// Whether a campaign's target lies inside the app.
bool isAppLink(std::string_view url);

class PostEntryScreen : public Screen {
public:
    explicit PostEntryScreen(const ScreenContext& context);

protected:
    /// Between the list's sides and the banner.
    static constexpr float gutter = 16;

    struct FrameOptions {
        /// The logo stands in for an empty one.
        std::string title;
        /// Where the close cross leads.
        ScreenName exit;
        Effect exitEffect = Effect::SlideDown;
        ui::Action onEdit;
        /// Behind the list.
        Color ground = Color::clear();
        /// How much of the list's foot may be covered.
        float coveredEnd = 0;
    };

    /// The contest that was entered; an empty one if there is none.
    const Contest& contest() const { return *contest_; }

    /// Builds all that stands around the list, and answers the list.
    ScrollView buildFrame(FrameOptions options);
    /// The contest's banner at the head of the list; a handle to nothing if it has none. `onTap` hears a tap before the
    /// banner's link is followed.
    Image addBanner(const ScrollView& list, ui::Action onTap = {});
    /// Returns to the screen from which this one was reached.
    void goBack() const;

    void hide(Phase phase) override;

private:
    void addIconBar(const Group& sheet, Rect bar, ui::Action onEdit);
    void followBanner(const std::string& url) const;

    std::shared_ptr<const Contest> contest_;
};

} // namespace pikora
