// The plain confirmation of an entry: the picks on a promotional card, and the contest's banner.
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/engagement.h"
#include "core/entries.h"
#include "scripts/offers/postEntryScreen.h"
#include "ui/pickRecap.h"

namespace pikora {
namespace {

constexpr float leastCardHeight = 628;
constexpr float mostCardHeight = 880;
constexpr float posterHeight = 840;
constexpr float headlineHeight = 120;

// Fits a card and the contest's banner into the scrolling list, with a poster for a free-form
// contest and a recap of the picks for others.
class EntryConfirmOverlay final : public PostEntryScreen {
public:
    using PostEntryScreen::PostEntryScreen;

private:
    void create() override {
        const ScrollView list =
            buildFrame({.exit = data().previousScreen, .exitEffect = Effect::SlideUp, .onEdit = [this] { goBack(); }});
        // Made before the card although it lies below it, because the card gets the height the
        // banner leaves; setY then moves it into place.
        const Image banner = addBanner(list, [this] { app().engagement.postEntryEngagementBraze(); });
        // With a banner of 160 and gutters of 20, a list of 900 leaves 680 for the card; 1200
        // leaves 980, cut to 880, and 800 leaves 580, raised to 628, so the content may outgrow
        // the list and scroll.
        const float room = list.height() - banner.height() - 3 * gutter;
        const Rect card{gutter, 0, list.width() - 2 * gutter, std::clamp(room, leastCardHeight, mostCardHeight)};
        banner.setY(card.bottom() + gutter);
        // The card and all that lies on it are one piece of the list, which a scroll only moves.
        const Group piece = list.content().group();
        ui::goldPanel(piece, card, ui::cardRadius);
        if (contest().freeForm)
            addPoster(piece, card);
        else
            addRecap(piece, card);

        // The white sheet ends with what it holds, and reaches up far enough to be pulled down.
        const float bottom = (banner ? banner.bottom() : card.bottom()) + gutter;
        const Rect sheet = Rect::between(0, -list.height(), list.width(), bottom);
        list.content().roundedRect(sheet, ui::cardRadius + gutter, ui::color::white).toBack();
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    void addPoster(const Group& parent, Rect card) const {
        // Anchored at the bottom, so a card of 880 keeps 40 free above a poster of 840.
        parent.image(concat("images/", confirmationArt(contest()), ".png"))
            .scaleToHeight(std::min(card.height, posterHeight))
            .anchored(anchor::bottom)
            .at(card.centerX(), card.bottom());
    }

    void addRecap(const Group& parent, Rect card) const {
        // Stored answers are used just for a declared standard contest; others pass an empty set
        // beside the user's entry.
        const auto answers = contest().declaredStandard ? data().storedAnswers : std::nullopt;
        const auto picks =
            summarizePicks(contest(), answers.value_or(StoredAnswers{}), app().entries.findUserEntry(contest().id));
        // A headline needs a height of 748. At 748 it takes 120 and leaves 628; at 880 it takes
        // 192 and leaves 688. The picture is shifted down by 20, but the split uses the unshifted
        // strip.
        if (card.height >= leastCardHeight + headlineHeight) {
            const Rect top = card.topStrip(std::max(headlineHeight, card.height - leastCardHeight - 60));
            parent.image("images/entryConfirmHeadline.png").setFrame(top.moved(0, 20));
            card = card.below(top.bottom());
        }
        const Rect plates = Rect::between(card.left() + 20, card.top() + 20, card.left() + 290, card.bottom() - 20);
        // Without picks the figure gets the width of the plates too.
        const float figureLeft = picks.empty() ? card.left() : plates.right();
        ui::cornerFigure(parent, confirmationArt(contest()),
                         Rect::between(figureLeft, plates.top(), card.right() - 4, card.bottom()));
        ui::pickPlates(app(), parent, plates, picks, "win by:");
    }
};

} // namespace

void phone_entryConfirmOverlay(Navigation& navigation) {
    navigation.add<EntryConfirmOverlay>(screens::entryConfirmOverlay);
}

} // namespace pikora
