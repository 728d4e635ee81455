// The standard pick screen: for each game, the winner and a "win by" range, both picked with one slider.
#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/params/insights.h"
#include "core/soundTable.h"
#include "model/matchup.h"
#include "platform/media.h"
#include "scripts/entry/matchupPanel.h"
#include "scripts/entry/pickScreen.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

constexpr int introChannel = 1;

/// They go into the contest's record, for the screens that follow the entry.
void fillInTeamDefaults(Contest& contest) {
    for (ContestQuestion& question : contest.questions) {
        if (question.parts.empty())
            continue;
        // Only the first part of a question is filled in. Names and colours that are already there
        // stay as they are.
        for (Entity& team : question.parts.front().selections) {
            team.preferredName = team.preferredNameOrName();
            if (team.colors.empty())
                team.colors = {"111111"};
        }
    }
}

// One page for each question, all sharing the measures that create() works out. The slider is the
// only control that changes a pick: its position becomes a WinBy, which is stored first and then
// shown by the panel and the label.
class LineupSelect final : public PickScreen {
public:
    using PickScreen::PickScreen;

private:
    // The team defaults come first, because the pages read names and colours from the contest. The
    // two frames must be set before the pages and the tutorial, which are laid out by them.
    void create() override {
        fillInTeamDefaults(contest());
        // A low screen gives up some air before the teams have to shrink.
        const float air = std::clamp((visible().height - 960) / 180, 0.F, 1.6F);
        // The air is 0 up to a height of 960, 1 at 1140 and stays at 1.6 from 1248 on, so the
        // caption is 56, 88 or at most 107.2 high.
        const Rect caption = body().topStrip(56 + 32 * air);
        const Rect underCaption = body().below(caption.bottom());
        const float pagesTop = caption.bottom() + (hasExperts() ? ExpertStrip::bandHeight : 0);
        slider_ = body().bottomStrip(100 + 16 * air).moved(0, -10 * air);
        // The space left above the slider holds the "WIN BY" label.
        matchup_ = body().below(pagesTop).above(slider_.top() - 56 - 24 * air);

        ui::navyPanel(view(), visible().above(pagesTop));
        view().rect(visible().below(pagesTop), ui::color::paper);
        view().image("images/HeaderPikora.png").setSize({228, 60}).at(topBar().center()).moveBy(0, 4);
        buildShell({.answers = standardAnswers(contest(), editedAnswers(), data().deepLink),
                    .swipeBand = swipeBand(),
                    .reportsBrowsing = true,
                    .exitAction = "pick6ContestExit",
                    .storesAnswers = true,
                    .storesOdds = true});
        ui::fittedText(frontLayer(), contest().question(0).firstPart().description,
                       {.font = ui::font::proximaSemibold, .size = 33},
                       Rect::around(caption.at(0.5F, 0.4F), {caption.width * 0.9F, caption.height}));
        addExpertStrip(underCaption);
        for (int question = 0; question < pageCount(); ++question)
            buildPage(question);
        // Made after the pages, so that it lies over their sliders.
        buildTutorial();
        playIntro();
    }

    /// A question in two parts has no slider, and its pages turn higher up.
    std::optional<Rect> swipeBand() const {
        // The first question decides for the whole screen. The band is centred at 0.3 of the
        // height and is 0.3 high: on a screen 1000 high it runs from 150 to 450.
        if (contest().question(0).parts.size() != 2)
            return std::nullopt;
        const Rect screen = visible();
        return Rect::around(screen.at(0.5F, 0.3F), {screen.width, 0.3F * screen.height});
    }

    void buildPage(int question) {
        const QuestionPart& part = contest().question(question).firstPart();
        // A tap on the field is only reported; it changes nothing on the page.
        MatchupPanelOptions options{.onFieldTap = [this] { app().analytics.report("matchupInfoSelect"); }};
        // Without the action the panel leaves out its insights badge.
        if (hasInsights(contest(), question, valueAt(data().contestOdds, contest().id)))
            options.onInsights = [this, question] { openInsights(question); };
        const MatchupPanel panel(app(), page(question), matchup_, contest(), part, std::move(options));
        const Text label = page(question)
                               .text("", {.font = ui::font::oswald,
                                          .size = 32,
                                          .color = ui::color::ink,
                                          .maxWidth = slider_.width - 2 * ui::margin})
                               .at(slider_.centerX(), (matchup_.bottom() + slider_.top()) / 2);
        // The panel and the label are captured as copies, because the slider's handler calls this
        // long after buildPage() has returned. The part is captured by reference, so the contest's
        // questions must stay where they are while the page lives.
        const auto showPick = [panel, label, &part](std::optional<WinBy> winBy) {
            panel.showPick(winBy);
            // With no pick, or a selection that no team has, the label is emptied.
            const Entity* team = winBy ? elementAt(part.selections, winBy->selection) : nullptr;
            label.setText(team ? upperCase(team->preferredName) + " WIN BY" : "");
        };
        // Shows the pick that the page opens with; a page without a slider keeps this view.
        showPick(winByOf(pick(question)));
        if (pick(question).type == partType::entityAndRange && part.selections.size() >= 2)
            buildSlider(question, part, showPick);
    }

    void buildSlider(int question, const QuestionPart& part, std::function<void(std::optional<WinBy>)> showPick) {
        // Read once and used for both directions. If the setting differed between positionOf() and
        // winByAt(), the slider would start at one pick and report another.
        const bool naturalScroll = data().defaultScroller;
        // Stores the pick before showing it, and builds it on the current one, so that each move
        // starts from the latest answer.
        const auto onMove = [=, this, showPick = std::move(showPick)](int position) {
            const auto winBy = winByAt(position, naturalScroll);
            setPick(question, withWinBy(pick(question), winBy));
            showPick(winBy);
            tick();
        };
        const WinBySlider slider(page(question), slider_, part.ranges,
                                 {.position = positionOf(winByOf(pick(question)), naturalScroll),
                                  .onMove = onMove,
                                  .onTouchDown = [this] { onSliderTouched(); }});
        // The slider swings as a hint after a second. The flag is passed as a function, not as a
        // value, so that a change made by the first touch can be seen while it swings.
        if (data().needsContestTutorial)
            slider.after(1000ms, [this, slider] { slider.swing([this] { return data().needsContestTutorial; }); });
    }

    void buildTutorial() {
        tutorial_ = view().group();
        if (!data().needsContestTutorial)
            return;
        tutorial_.image("images/tutorialTop.png")
            .setSize({540, 180})
            .setScale(app().device.isIpad() ? 0.8F : 1)
            .anchored(anchor::bottom)
            .at(slider_.centerX(), slider_.top() + 8);
        // The second that this takes matters to onSliderTouched(), which waits for full alpha.
        tutorial_.setAlpha(0).animate({.time = 1000ms, .easing = Easing::InOutQuad, .alpha = 1});
    }

    /// The tutorial's layer is there, empty, when none is due, so the first touch is reported either way.
    void onSliderTouched() {
        // While the tutorial is still fading in a touch does not count: the picture stays and the
        // flag is kept.
        if (tutorial_.alpha() < 1)
            return;
        // Takes the group out of the member before fading it, so that later touches no longer
        // reach it.
        std::exchange(tutorial_, {}).animate({.time = 500ms, .alpha = 0});
        data().needsContestTutorial = false;
        app().analytics.report("answerSliderInteraction");
    }

    void openInsights(int question) const {
        // One check decides both the event that is reported and the overlay that opens, so the two
        // cannot disagree.
        const bool legal = app().location.checkXSellValidity();
        app().analytics.report(legal ? "viewInsightsLegal" : "viewInsightsOther");
        // Pages count from 0 but the overlay is given a number from 1: the first page sends 1.
        navigation().showOverlay(legal ? screens::orvelBetInsightsOverlay : screens::orvelBetInsightsOverlayNonLegal,
                                 {}, {.question = question + 1});
    }

    void playIntro() const {
        // The intro is left out when there is a bet slip, even if the contest has a sound.
        if (!hasIntroSound(contest()) || data().betSlipID)
            return;
        app().media.playSound(soundTable::intro, introChannel, 0.75F);
        // The sound is faded from the 8th second to the 11th, unless hide() stops it before.
        after(8000ms, [this] { app().media.fadeOutSound(introChannel, 3000ms); });
    }

    void onSubmitted() override { createShareScreenshot(app()); }

    void show(Phase phase) override {
        PickScreen::show(phase);
        // create() passes the deep link to the starting answers. Clearing it once the screen is up
        // keeps it from being applied to a later entry.
        if (phase == Phase::Did)
            data().deepLink.clear();
    }

    void hide(Phase phase) override {
        // Waits for the end of the change of screens, so the sound is not cut while this one is
        // still going out.
        if (phase == Phase::Did)
            app().media.stopSounds();
        PickScreen::hide(phase);
    }

    // Both are set in create() and shared by all the pages, so a panel and its slider stand at the
    // same place on each.
    Rect matchup_;
    Rect slider_;
    Group tutorial_;
};

} // namespace

void phone_lineupSelect(Navigation& navigation) {
    navigation.add<LineupSelect>(screens::lineupSelect);
}

} // namespace pikora
