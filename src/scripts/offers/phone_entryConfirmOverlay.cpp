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

class EntryConfirmOverlay final : public PostEntryScreen {
public:
    using PostEntryScreen::PostEntryScreen;

private:
    void create() override {
        const ScrollView list =
            buildFrame({.exit = data().previousScreen, .exitEffect = Effect::SlideUp, .onEdit = [this] { goBack(); }});
        const Rect card{gutter, 0, list.width() - 2 * gutter, 628};
        if (contest().freeForm)
            addPoster(list.content(), card);
        else
            addRecap(list.content(), card);
        const Image banner =
            addBanner(list, card.bottom() + gutter, [this] { app().engagement.postEntryEngagementBraze(); });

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
        ui::goldPanel(parent, card, ui::cardRadius);
        parent.image(concat("images/", confirmationArt(contest()), ".png"))
            .scaleToWidth(std::min(card.width, card.height))
            .anchored(anchor::bottom)
            .at(card.centerX(), card.bottom());
    }

    void addRecap(const Group& parent, Rect card) const {
        const auto picks = summarizePicks(contest(), data().storedAnswers.value_or(StoredAnswers{}),
                                          app().entries.findUserEntry(contest().id));
        const Rect plates = Rect::between(card.left() + 20, card.top() + 20, card.left() + 290, card.bottom() - 20);
        const float figureLeft = picks.empty() ? card.left() : plates.right();
        ui::goldPanel(parent, card, ui::cardRadius);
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
