// Confirms an entry in the show's contest with the user's final pick, and offers to share it.
#include "base/lists.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/showPick.h"
#include "model/lookupTables.h"
#include "scripts/offers/postEntryScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/pickRecap.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

// Design coordinates of the card; create lays everything out in them and fits the finished page to
// the screen near its end.
constexpr Rect card{0, 0, 608, 940};

// Reads the current contest and the passed selection, turns them into one pick, and uses that pick
// for both the banner on the card and the picture to share. contest_ is set first, since finalPick
// and addButtons dereference it.
class EntryConfirmHVOverlay final : public ScreenWith<ShowPickParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        // An empty contest stands in for a missing one, so contest_ is not null in the code below.
        contest_ = data().currentContest ? data().currentContest : std::make_shared<Contest>();
        const ui::ShowPick pick = finalPick();

        ui::dim(*this);
        const Group page = view().group();
        page.image("images/hiddenVoiceSharePicksBG@3x.png").setFrame(card, Fit::Cover).setRadius(ui::cardRadius);
        page.text("AWESOME!", {.font = ui::font::industry, .size = 58}).at(card.centerX(), 72);
        page.text("You have created your entry.", {.color = ui::color::mist}).at(card.centerX(), 130);
        page.text(showQuestionText(*contest_), {.font = ui::font::neuePlak, .size = 36, .width = 540, .maxLines = 2})
            .at(card.centerX(), 220);
        ui::showPickBanner(page, {0, 284, card.width, 290}, pick);
        ui::tuneInLine(page, "images/hiddenVoiceLogo@3x.png").at(card.centerX(), 648);
        addButtons(page, card.inset(16).bottomStrip(200));
        ui::closeCross(page, ui::Ground::Dark, [this] { leave(); }, {.touch = ui::cornerExit.of(visible().size())})
            .at(card.right() - 48, 72);
        ui::fitInto(page, visible().inset(16));

        createShareScreenshotHiddenVoice(app(), pick.name, pick.percent, pick.singerKey);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    // Takes the first part of the last question. The selection counts from 1, so 3 reads
    // options[2]. An option without an entity has an empty key, and where singerNames has no name
    // for the key the option's own value is shown.
    ui::ShowPick finalPick() const {
        const QuestionPart& part = contest_->question(countOf(contest_->questions) - 1).firstPart();
        const QuestionOption& option = elementOrEmpty(part.options, params().userSelection - 1);
        const std::string key = option.entity ? option.entity->athleteId : "";
        return {singerNames(key).value_or(option.value), params().userPercentages, key};
    }

    // For the panel that create passes, y 724 to 924, the two controls sit at about 794 and 882; a
    // race has one button at the middle, 824, and returns before the link.
    void addButtons(const Group& page, Rect panel) {
        const bool isRace = contest_->league == "NASCAR";
        const auto share = [this] { shareEntry(app(), *contest_, ContestLabel::None); };
        page.roundedRect(panel, 16, ui::color::deepBlue);
        ui::PillButton(page, isRace ? "DONE" : "SHARE PICKS", share).at(panel.at(0.5, isRace ? 0.5F : 0.35F));
        if (isRace)
            return;
        const TextStyle quiet{.font = ui::font::oswald, .color = ui::color::mist};
        ui::textButton(
            page, "NO THANKS", [this] { leave(); }, quiet)
            .at(panel.at(0.5, 0.79F));
    }

    void leave() const { navigation().gotoScene(screens::main, {.effect = Effect::SlideRight}); }

    ContestPtr contest_;
};

} // namespace

void phone_entryConfirmHVOverlay(Navigation& navigation) {
    navigation.add<EntryConfirmHVOverlay>(screens::entryConfirmHVOverlay);
}

} // namespace pikora
