// The user's friends and the user, ranked by their points of all time.
#include "base/text.h"
#include "core/analytics.h"
#include "core/applicationData.h"
#include "core/lightScreen.h"
#include "core/screenCalls.h"
#include "scripts/friends/friendRows.h"
#include "scripts/friends/rowList.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr float rowHeight = 120;
/// The mark after the user's own name.
constexpr float badgeSize = 26;
constexpr float badgeGap = 6;

// create lays out the fixed parts once; the rows live in a group of their own, so that they can be
// rebuilt without touching the title bar or the caption.
class FriendsList final : public LightScreen<> {
public:
    using LightScreen::LightScreen;

private:
    void create() override {
        ui::background(*this);
        // Both corners take a thumb that does not aim: the cross leads out, the contacts icon to the import.
        const Size cornerTouch = ui::cornerExit.of(visible().size());
        const ui::TitleBar bar =
            ui::titleBar(*this, {.title = "FRIENDS", .onClose = [this] { leave(); }, .exitTouch = cornerTouch});
        ui::iconButton(bar.view, "images/contacts@3x.png", 48, ui::color::blue,
                       [this] { navigation().gotoScene(screens::friendsAdd, {.effect = Effect::FromBottom}); })
            .at(bar.leftSlot())
            .setTouchSize(cornerTouch);
        listCaption(view(), bar.body.topStrip(captionHeight), "# CORRECT", Align::Right);

        // The frame and the group have to be set before populateFriendsScroller runs, since it
        // draws into both.
        listFrame_ = bar.body.below(bar.body.top() + captionHeight);
        friendsGroup_ = view().group();
        populateFriendsScroller();
        // Lets other code ask for a rebuild of the rows through screenCalls. The subscription is
        // tied to this screen.
        app().screenCalls.populateFriendsScroller.subscribe({*this, [this] { populateFriendsScroller(); }});
    }

    // Rebuilds the whole list from the current data: the old rows are cleared first, or each call
    // would add a second set below them.
    void populateFriendsScroller() const {
        friendsGroup_.clear();
        const RowList list(friendsGroup_, listFrame_);
        const auto& friends = data().friendsInfo.friends;
        // There is no return after the message, so the placings are still added under it.
        if (friends.empty())
            list.addMessage("You need to make some friends.  For real.");

        // Without a leaderboard record the user is ranked with 0 points.
        const auto& standing = data().leaderBoardInfo;
        int rank = 0;
        for (Placing& placing : allTimePlacings(friends, standing ? standing->points.allTime.amount : 0)) {
            // The placing is moved into the row's callback, which is possible because the loop
            // takes it by non-const reference. The rank is raised once for each row, so rows count
            // 1, 2, 3 and players with equal points still get different numbers.
            list.add(rowHeight, [this, placing = std::move(placing), rank = ++rank](const Group& row, Rect frame) {
                drawRow(row, frame, placing, rank);
            });
        }
    }

    void drawRow(const Group& row, Rect frame, const Placing& placing, int rank) const {
        ui::RankedPerson who = shownPlacing(app(), placing);
        who.rank = concat(rank);
        who.backdrop = "images/placeholderImageProfile.png";
        who.awaitsUpload = true;
        if (who.isUser) {
            row.rect(frame, ui::color::blue.withAlpha(0.07F));
            // Reserves 6 + 26 = 32 beside the name. It has to be set before personRow lays the
            // name out, or a long name could leave no space for the badge.
            who.badgeRoom = badgeGap + badgeSize;
        }
        // The badge is placed from the finished text: its centre lies 6 + 13 = 19 to the right of
        // where the name ends.
        const Text name = ui::personRow(app(), row, frame, who);
        if (who.isUser)
            row.image("images/iconUserAccount@3x.png")
                .setSize({badgeSize, badgeSize})
                .at(name.right() + badgeGap + badgeSize / 2, name.y());
    }

    // The import screen is removed only once this one has fully appeared, since the user may have
    // come from there.
    void show(Phase phase) override {
        LightScreen::show(phase);
        if (phase == Phase::Will)
            navigation().enterScene(screens::main);
        else
            navigation().removeScene(screens::friendsAdd);
    }

    void leave() const {
        app().analytics.report("friendsExit");
        navigation().gotoScene(screens::main, {.effect = Effect::CrossFade, .time = 250ms});
    }

    Rect listFrame_;
    Group friendsGroup_;
};

} // namespace

void phone_friendsList(Navigation& navigation) {
    navigation.add<FriendsList>(screens::friendsList);
}

} // namespace pikora
