// The pick screen of the television show's contest, on which each question has a page layout of its own.
#include "core/params/showPick.h"
#include "model/picks.h"
#include "scripts/entry/contestantCards.h"
#include "scripts/entry/optionList.h"
#include "scripts/entry/pickScreen.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// Height of the strip at the top of the body that holds the question; everything else on a page is
// laid out below it.
constexpr float titleHeight = 124;
/// The single picture takes what its answers leave, within these limits.
constexpr float lowestPicture = 190;
constexpr float tallestPicture = 350;
// Height reckoned for one answer when the room for the picture is worked out. It is not passed to
// optionList, which gets just the area that is left.
constexpr float answerHeight = 116;

// Each question gets a page built from its first part, and showLayout(part) decides which builder
// fills it. A tap comes back through the onPick callback made in buildPage, which stores the pick
// with setPick; onAccepted later reads the last question's pick to fill the confirmation.
class LineupSelectHV final : public PickScreen {
public:
    using PickScreen::PickScreen;

private:
    void create() override {
        view().image("images/hiddenVoiceBG@3x.png").setFrame(visible(), Fit::Cover);
        // The answers go in here, before the pages are made, because buildPage reads
        // pick(question) to mark the option that is already chosen.
        buildShell({.answers = showAnswers(contest(), editedAnswers()),
                    .look = {.bar = std::nullopt,
                             .arrows = ui::color::white,
                             .openBubble = ui::color::white,
                             .closedBubble = ui::color::white,
                             .count = ui::color::white,
                             .submitFade = 250ms,
                             .submitEasing = Easing::OutBounce},
                    .prizeOverlay = screens::prizeOverlaySweepstakes});
        for (int question = 0; question < pageCount(); ++question)
            buildPage(question);
        view().image("images/hiddenVoiceLogo@3x.png").scaleToHeight(104).at(topBar().center() + Point{0, 6});
    }

    void onAccepted(const LineupReply&) override {
        // The overlay is about the last question. Without an option picked there, option 0 stands
        // in. The percentages take the index from zero while userSelection counts from one, so
        // option 2 is sent as 3.
        const int option = pick(pageCount() - 1).option().value_or(0);
        navigation().showOverlay(
            screens::entryConfirmHVOverlay, {.effect = Effect::CrossFade},
            {.userSelection = option + 1, .userPercentages = confirmationPercentage(contest(), option)});
    }

    void buildPage(int question) {
        const QuestionPart& part = contest().question(question).firstPart();
        const ShowLayout layout = showLayout(part);
        const Rect title = body().topStrip(titleHeight);
        const float size = layout == ShowLayout::SingleImage ? 40 : 44;
        ui::fittedText(page(question), part.description,
                       {.font = ui::font::neuePlak, .size = size, .lineSpacing = 0.9F}, title.inset(ui::margin, 4));

        const Rect area = body().below(title.bottom());
        // The callback runs long after this call has returned, so it holds the question number by
        // value. The pick is stored before the screen moves on.
        const ContestantChoice choice{.picked = pick(question).option(), .onPick = [this, question](int option) {
                                          setPick(question, optionPick(option));
                                          moveOnAfterPick();
                                      }};
        // Pages with a single picture also end in buildRows, provided that the part is of the
        // options type. A part that fits none of these branches shows its title alone.
        if (layout == ShowLayout::Panel || layout == ShowLayout::Singers)
            contestantGrid(page(question), area, part, choice);
        else if (layout == ShowLayout::HeadToHead)
            headToHead(page(question), area, part, choice);
        else if (part.type == partType::options)
            buildRows(question, area, choice);
    }

    /// On a single-picture page the first option is the picture, and no choice.
    void buildRows(int question, Rect area, const ContestantChoice& choice) const {
        const QuestionPart& part = contest().question(question).firstPart();
        // The test for an empty list guards two things below: options.front(), and size() - 1,
        // which is unsigned and would wrap to a huge number.
        const bool pictured = showLayout(part) == ShowLayout::SingleImage && !part.options.empty();
        if (pictured) {
            // With four options there are three answers, which need 348. An area of 800 leaves
            // 452, cut to 350; an area of 500 leaves 152, raised to 190, so that the answers get
            // 310.
            const float spare = area.height - answerHeight * static_cast<float>(part.options.size() - 1);
            const Rect room = area.topStrip(std::clamp(spare, lowestPicture, tallestPicture));
            contestantPicture(page(question), room.inset(ui::margin, 6), part.options.front(), "_single_image.png");
            area = area.below(room.bottom());
        }
        // With a picture the list starts at option 1 and uses the area below the picture, which
        // was narrowed above. Otherwise it starts at option 0 and has the whole area.
        optionList(app(), page(question), area, part,
                   {.percentages = buildPercentageTable(contest(), question),
                    .look = {.button = "images/multipleChoiceUnselected@3x.png",
                             .highlight = "images/multipleChoiceSelected@3x.png",
                             .check = "images/hiddenVoiceSelectedCheck.png",
                             .showsEntities = false,
                             .checksAppearWithPick = true},
                    .firstOption = pictured ? 1 : 0,
                    .picked = choice.picked,
                    .onPick = choice.onPick});
    }
};

} // namespace

void phone_lineupSelectHV(Navigation& navigation) {
    navigation.add<LineupSelectHV>(screens::lineupSelectHV);
}

} // namespace pikora
