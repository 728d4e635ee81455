/*
 * Lays out a scrolling board with price buttons and ties them to one bet slip. buildBoard comes
 * first because it sets list_, to which addBet adds its buttons; a tap then runs toggleBet, which
 * keeps the buttons, selected_ and the slip in step. addBetSlip must have run before a tap, as
 * toggleBet uses the slip on each path.
 */
#include "scripts/offers/oddsScreen.h"

#include "core/app.h"
#include "core/images.h"
#include "core/screens.h"
#include "platform/phone.h"
#include "ui/emptyListNotice.h"

namespace pikora {

OddsScreen::Board OddsScreen::buildBoard(FrameOptions options) {
    options.ground = ui::color::white;
    options.coveredEnd = BetSlip::raisedHeight + gutter;
    list_ = buildFrame(std::move(options));
    const Image banner = addBanner(list_);
    return {list_.content(), Rect::between(0, banner ? banner.bottom() + 8 : 0, list_.width(), list_.height())};
}

void OddsScreen::addNoOddsNotice(const Board& board) {
    ui::emptyListNotice(board.content.group().setY(board.area.top()), board.area.size(), "images/oddsEmpty.png",
                        "No odds are available right now.");
}

void OddsScreen::addBetSlip(Duration collapseTime) {
    betSlip_.emplace(*this, collapseTime);
}

void OddsScreen::addBet(Rect frame, const Bet& bet) {
    // The index is read before the new button is added, so the first gets 0, and it stays valid
    // because buttons are only appended.
    buttons_.emplace_back(list_.content(), frame, bet, [this, index = buttons_.size(), bet] { toggleBet(index, bet); });
}

void OddsScreen::toggleBet(std::size_t index, const Bet& bet) {
    if (selected_)
        buttons_[*selected_].setSelected(false);
    // With 2 selected, a tap on 2 clears it and collapses the slip; a tap on 5 clears 2 and goes
    // on to raise 5. A bet without a price also ends here, so the price can be dereferenced below.
    if (selected_ == index || !bet.price) {
        selected_.reset();
        betSlip().collapse();
        return;
    }
    selected_ = index;
    buttons_[index].setSelected(true);
    buttons_[index].reveal();
    betSlip().raise({.hint = bet.hint, .odds = signedText(bet.price), .returns = [price = *bet.price](int stake) {
                         return returnsText(stake, price);
                     }});
}

Image OddsScreen::clubLogo(const Group& parent, const std::string& clubId, float size) const {
    // The placeholder stays when the league shows no logos or the club has no id.
    const Image logo = parent.image("images/placeholderImage.png").setSize({size, size});
    if (showsClubLogos(contest().league) && !clubId.empty())
        app().images.grabEntityImage(logo, {.athleteId = clubId, .type = EntityType::Team}, PictureSize::Thumbnail);
    return logo;
}

void OddsScreen::editPicks(Duration delay) const {
    navigation().gotoScene(contest().freeForm ? screens::lineupSelectMC : screens::lineupSelect,
                           {.effect = Effect::SlideLeft, .time = 650ms, .delay = delay});
}

void OddsScreen::show(Phase phase) {
    if (phase == Phase::Did)
        app().phone.setStatusBar(StatusBar::DarkTransparent);
}

} // namespace pikora
