// Compares the user's finishing positions with those of friends, driver by driver.
#include "core/screens.h"
#include "scripts/friends/comparisonFrame.h"
#include "scripts/friends/questionPages.h"

namespace pikora {
namespace {

// Also fixes the portrait's size: driverPage takes 28 off the band's height, which gives 260 - 28
// = 232.
constexpr float bandHeight = 260;

class FriendsContestNascar final : public ComparisonFrame {
public:
    explicit FriendsContestNascar(const ScreenContext& context)
        : ComparisonFrame(context, {.order = RowOrder::RightAnswers, .captionsEmptyList = true, .marksOwnRow = false}) {
    }

private:
    // The rows start directly under the band, as no dots are passed to createBand here and no room
    // is kept for them.
    void createComparison(Rect body) override {
        const Rect band = body.topStrip(bandHeight);
        createRows(view(), body.below(band.bottom()));
        const ui::Pager pages = createBand(view(), band);
        for (int index = 0; index < pages.pageCount(); ++index)
            driverPage(app(), pages.page(index), band, contest(), index);
    }

    // Only a free-form contest yields a position; for any other the lookup gives nullopt. The
    // lookup holds a reference to the player, who must outlive the cell.
    Redraw createPick(const Group& cell, const LiveParticipant& player) override {
        const auto position = [this, &player] {
            return contest().freeForm ? question().position(player) : std::nullopt;
        };
        return createChoice(cell, position, {"images/iconCheck@3x.png", "images/iconX@3x.png"});
    }
};

} // namespace

void phone_friendsContestNASCAR(Navigation& navigation) {
    navigation.add<FriendsContestNascar>(screens::friendsContestNASCAR);
}

} // namespace pikora
