/*
 * Draws the fixed parts of the band once and rebuilds the avatar and the free-bets pill on demand.
 * createPlayerImage empties userItems_ and fills it from the present figures; the logo and the
 * balance dot lie outside that group, so a rebuild spares them. checkUserBalances sets the dot by
 * comparing a saved table with the present balances, and has to be called again after they change.
 * The handlers hold `this`, so the header must outlive them.
 */
#include "scripts/lobby/lobbyHeader.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "core/location.h"
#include "core/navigation.h"
#include "core/seenBalances.h"
#include "libs/LoadSave.h"
#include "model/accountPage.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

constexpr float avatarSize = 68;
constexpr float avatarFrameSize = 76;
constexpr Size pillSize{140, 60};

constexpr Duration balanceRetryDelay = 5000ms;

} // namespace

LobbyHeader::LobbyHeader(App& app, const Group& parent, Rect frame)
    : app_(app), avatarCenter_{frame.right() - ui::margin - avatarFrameSize / 2, frame.centerY() + 6} {
    parent.rect(frame, ui::color::white);
    ui::divider(parent, frame.left(), frame.right(), frame.bottom() - 1);
    parent.image("images/headerRedesign.png")
        .scaleToHeight(56)
        .anchored(anchor::left)
        .at(frame.left() + ui::margin, avatarCenter_.y);
    userItems_ = parent.group();
    // An offset of 27 both ways is about 38 from the centre, which puts the dot on the rim of the
    // 76-wide avatar frame.
    balanceDot_ = parent.image("images/iconNotification.png")
                      .setSize({24, 24})
                      .at(avatarCenter_ + Point{27, -27})
                      .setVisible(false);
    createPlayerImage();
}

void LobbyHeader::createPlayerImage() {
    userItems_.clear();
    const Group button = userItems_.group().at(avatarCenter_);
    button.image("images/playerImageBackground.png").setSize({avatarFrameSize, avatarFrameSize});
    avatar_ = app_.images.getPlayerImage(button);
    // The placeholder goes into avatar_ as well, so hasPlayerImage does not tell it from a real
    // picture.
    if (!avatar_)
        avatar_ = button.image("images/placeholderImage.png");
    avatar_.setSize({avatarSize, avatarSize}, Fit::Cover);
    button.setTouchSize(ui::fingerSize).onPress([this] { launchMore(); });

    // Tested at each rebuild, so a balance that changes later shows or hides the pill only after
    // the next createPlayerImage.
    if (app_.location.checkXSellValidity() && app_.data.freeBetBalance > 0)
        drawFreeBets();
}

void LobbyHeader::drawFreeBets() const {
    // Half of both widths plus 16: the pill's centre lies 124 left of the avatar's, with 16 free
    // between their edges.
    const Group pill = userItems_.group().at(avatarCenter_ - Point{(avatarFrameSize + pillSize.width) / 2 + 16, 0});
    pill.image("images/freeBetsContainer.png").setSize(pillSize, Fit::Pill);
    pill.text("$" + fixedText(dollars(app_.data.freeBetBalance), 2),
              {.font = ui::font::oswaldMedium, .size = 25, .color = ui::color::deepBlue, .maxWidth = 112})
        .setY(-9);
    pill.text("FREE BETS", {.font = ui::font::oswald, .size = 15, .color = ui::color::slate}).setY(16);
    pill.onPress([this] { launchModal(); });
}

void LobbyHeader::launchMore() const {
    app_.analytics.report("accountSelect");
    app_.navigation.showOverlay(screens::more, {.effect = Effect::FromBottom, .time = 350ms});
}

void LobbyHeader::launchModal() const {
    app_.analytics.report("freeBetBalanceLobby");
    app_.navigation.showOverlay(screens::freeBetOverlay, {.effect = Effect::CrossFade, .time = 250ms});
}

void LobbyHeader::checkUserBalances() const {
    const auto seen = app_.tables.loadTable(seenBalancesFile, Folder::Documents);
    if (!seen) {
        // With no table yet, zeros are stored as the last seen balances, and the check runs again
        // after five seconds to compare against them. This method writes nothing but those zeros.
        app_.tables.saveTable(Json::object({{"freeBet", 0}, {"cash", 0}}), seenBalancesFile, Folder::Documents);
        balanceDot_.after(balanceRetryDelay, [this] { checkUserBalances(); });
        return;
    }
    // Either may be stored as a number or as a text.
    const auto freeBet = (*seen)["freeBet"].id();
    const auto cash = (*seen)["cash"].id();
    // If either value cannot be read, the dot stays as it was.
    if (!freeBet || !cash)
        return;
    const ApplicationData& data = app_.data;
    app_.log("- FreeBet Previous: ", *freeBet, " New: ", data.freeBetBalance);
    app_.log("- Cash Previous: ", *cash, " New: ", data.userBalance);
    balanceDot_.setVisible(displayedAmount(*freeBet) < static_cast<double>(data.freeBetBalance) ||
                           displayedAmount(*cash) < displayedAmount(data.userBalance));
}

} // namespace pikora
