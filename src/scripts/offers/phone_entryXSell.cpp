// The user's picks as one parlay, and what a fixed stake on it would pay. A tap drops a pick or puts it back.
#include "core/applicationData.h"
#include "model/parlayTeaser.h"
#include "scripts/offers/betSlip.h"
#include "scripts/offers/offerScreen.h"
#include "ui/entityLogo.h"
#include "ui/modalCard.h"

namespace pikora {
namespace {

using namespace ui;

constexpr Size cellSize{244, 76};
constexpr float cellGap = 12;
constexpr float logoSize = 48;

// Builds one cell for each pick and a payout text under them. picks_ is the state: a tap flips a
// pick there, and the payout is then worked out again from the whole list. It is filled before the
// cells and keeps its size afterwards, so that the index held by a cell remains valid.
class EntryXSell final : public OfferScreen {
public:
    using OfferScreen::OfferScreen;

private:
    void create() override {
        // Without a current contest the list stays empty and the card has no cells; missing
        // answers or odds are replaced by empty ones.
        if (const ContestPtr& contest = data().currentContest)
            picks_ = teaserPicks(*contest, data().storedAnswers.value_or(StoredAnswers{}),
                                 data().contestOddsParlay.value_or(ParlayOdds{}));

        const auto leave = [this] { goToLobby({.effect = Effect::SlideRight}); };
        ModalCard card(*this, {.onClose = leave, .closeTouch = cornerExit, .dotted = false, .dimming = 0.5});
        card.picture("images/orvelbetPortraitLandscapeBlue.png", 80);
        card.heading("Your picks all to win");
        const Group grid = card.body().group();
        for (std::size_t index = 0; index < picks_.size(); ++index)
            addCell(grid, index);
        card.add(grid, 24);
        card.add(card.body().text("$10 would pay you:", {.color = color::slate}), 28);
        const TextStyle figure{
            .font = font::industry, .size = 88, .color = color::deepBlue, .maxWidth = ModalCard::innerWidth};
        payout_ = card.add(card.body().text(teaserPayoutText(picks_), figure), 4);
        card.button("BET WITH ORVEL BET", [this] { openBetting(app()); });
        card.textButton("No Thanks", leave);
    }

    void addCell(const Group& grid, std::size_t index) {
        const TeaserPick& pick = picks_[index];
        const std::size_t rowIndex = index / 2;
        // Two cells to a row: index 3 is column 1 of row 1, at x 256 and y 88.
        const Group cell = grid.group().at(static_cast<float>(index % 2) * (cellSize.width + cellGap),
                                           static_cast<float>(rowIndex) * (cellSize.height + cellGap));
        const Shape pill = cell.roundedRect(Rect::around({}, cellSize), cellSize.height / 2, color::band);
        const Group face = cell.group().setAlpha(pick.price ? 1 : 0.3F);
        // x is measured from the middle of the cell, so the left edge is -122 and the first logo
        // starts at -100. One logo leaves x at -44 and a label width of 146; two leave 12 and 90.
        float x = 22 - cellSize.width / 2;
        for (const Entity& team : pick.teams) {
            entityLogo(app(), face, team, logoSize).setX(x + logoSize / 2);
            x += logoSize + 8;
        }
        face.text(pick.label, {.font = font::oswaldMedium,
                               .color = color::deepBlue,
                               .align = Align::Left,
                               .maxWidth = cellSize.width / 2 - x - 20})
            .setX(x + 2);

        paint(pill, pick.inParlay);
        // A pick without a price is faded and gets no handler, so a tap cannot toggle it.
        if (pick.price)
            cell.onPress([this, index, pill] { toggle(picks_[index], pill); });
    }

    // The pick has to be an element of picks_, as the payout is read from there.
    void toggle(TeaserPick& pick, const Shape& pill) const {
        pick.inParlay = !pick.inParlay;
        paint(pill, pick.inParlay);
        payout_.setText(teaserPayoutText(picks_));
    }

    static void paint(const Shape& pill, bool selected) {
        pill.setFill(selected ? color::white.mixed(color::blue, 0.16F) : color::band)
            .setStroke(selected ? 3 : 0, color::blue);
    }

    std::vector<TeaserPick> picks_;
    Text payout_;
};

} // namespace

void phone_entryXSell(Navigation& navigation) {
    navigation.add<EntryXSell>(screens::entryXSell);
}

} // namespace pikora
