// The user's entry in the current contest, question by question. While the contest is open the picks can be shared
// and edited; after that the screen shows rank and points, and follows the live games.
#include "base/lists.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "core/entries.h"
#include "engine/scrollView.h"
#include "scripts/results/matchupCard.h"
#include "scripts/results/resultHeaders.h"
#include "scripts/results/resultsFrame.h"
#include "scripts/results/shareEntry.h"
#include "scripts/results/standingBar.h"
#include "scripts/results/watchLive.h"

namespace pikora {
namespace {

constexpr Duration refreshPeriod = 1s;
constexpr Duration leaveTime = 500ms;
constexpr float bottomBarHeight = 108;
constexpr float picksHeadingHeight = 44;

// Builds the page once from the user's slip, then lets a timer update the matchup cards while the
// contest is active. entry_ is the slip last seen, matchups_ the cards that change, and refresh_
// the lifetime that the timer hangs on. The ways out to another scene end that lifetime first.
class Results final : public ResultsFrame {
public:
    using ResultsFrame::ResultsFrame;

private:
    void createHeader(const Group& header, Rect frame) override { contestHeader(app(), header, frame, contest()); }

    void createBody(const Group& body, Rect frame) override {
        const EntrySlip* entry = lookUpEntry();
        // Without an entry nothing else is built, so matchups_ stays empty and a later refresh has
        // no cards to change.
        if (!entry)
            return createNoEntryNotice(body, frame);
        const Rect bar = frame.bottomStrip(bottomBarHeight);
        const Group title = body.group();
        // The title is drawn first because its height depends on the kind of contest; the list
        // begins where it ends and stops at the bottom bar.
        createList(body, frame.below(createTitle(title, frame, *entry)).above(bar.top()), *entry);

        // Title and bar are groups of their own, apart from the list, because reveal takes just
        // these two.
        const Group bottomBar = body.group();
        if (isOpen())
            createEditBar(bottomBar, bar);
        else
            standingBar(bottomBar, bar, {contest(), *entry, data().liveContestData, [this] { openBreakdown(); }});
        reveal(title, bottomBar);
    }

    /// The title bar and the game header. Answers where they end.
    float createTitle(const Group& parent, Rect frame, const EntrySlip& entry) {
        const auto scorePick = hybridSummary(contest(), entry);
        // A hybrid contest with a score pick puts the scoreboard into the title bar, so the bar
        // has to be as high as the board.
        const Rect bar = frame.topStrip(scorePick ? scoreboardHeight : titleBarHeight);
        const Rect buttons = createTitleButtons(parent, bar, screens::friendsContest, createShareButton(parent));
        if (scorePick) {
            // The score takes the title's place, which leaves room for the pick on it.
            const Rect board = Rect::between(bar.left() + ui::margin - 4, bar.top(), buttons.left() - 16, bar.bottom());
            scoreboard(app(), parent, board, contest(), entry);
            const Rect rest = frame.below(bar.bottom() - 8).inset(ui::margin, 0);
            captionedRule(parent, rest.topStrip(30), "YOUR PICKS");
            marginPickLine(app(), parent, rest.moved(0, 34).topStrip(56), *scorePick, "WIN BY:");
            // The pick line runs from 34 to 90 below the rest's top, and 14 more keep the list
            // clear of it.
            return rest.top() + 104;
        }

        createHeading(parent, bar, isSingleGame(contest()) ? "GAME" : "RESULTS");
        if (ui::Action watch = watchContest(app(), contest());
            watch && contest().freeForm && contest().league == "OTHER") {
            const Image icon = parent.image("images/iconWatchLive@3x.png").scaleToHeight(48).at(bar.center());
            icon.setTouchSize(ui::fingerSize).onPress(std::move(watch));
        }
        // Contests without a game header end at the bar; the others add a scoreboard of their own
        // below it.
        if (!hasGameHeader(contest()))
            return bar.bottom();
        const Rect board = frame.below(bar.bottom() - 8).topStrip(scoreboardHeight);
        scoreboard(app(), parent, board, contest(), entry);
        return board.bottom();
    }

    Image createShareButton(const Group& parent) {
        // An empty image stands for no button; once the contest has closed, the picks can no
        // longer be shared from here.
        if (!isOpen())
            return {};
        return parent.image("images/shareButton.png").scaleToHeight(68).onPress([this] {
            if (entry_)
                shareEntry(app(), contest(), *entry_);
        });
    }

    void createList(const Group& parent, Rect frame, const EntrySlip& entry) {
        const Group list = ScrollView::create(parent, frame).content();
        float y = 0;
        // A hybrid contest is left out here, since its heading is drawn with the title when there
        // is a score pick.
        if (hasGameHeader(contest()) && !contest().hybrid) {
            captionedRule(list, Rect{0, 0, frame.width, 30}.inset(ui::margin, 0), "YOUR PICKS");
            y = picksHeadingHeight;
        }
        bool striped = true;
        for (int index = 0; index < countOf(entry.answers); ++index) {
            const Group view = list.group().setY(y);
            const float height = createCard({app(), contest(), entry, index, view, frame.width});
            // A height of 0 means no card: the question takes no room and does not use up a
            // stripe. Heights of 255, 0 and 255 give cards at 0 and 255, the first striped and the
            // second plain.
            if (height == 0)
                continue;
            // The ground can be drawn only when the card's height is known, so it comes last and
            // is sent behind the card.
            view.rect({0, 0, frame.width, height}, striped ? ui::color::stripe : ui::color::paper).toBack();
            striped = !striped;
            y += height;
        }
    }

    /// Answers its height.
    float createCard(const QuestionCard& card) {
        switch (resultCardFor(card.contest, card.entry, card.index)) {
        // Matchup cards are the only ones kept, because refresh has to reach them; the others are
        // drawn once and forgotten.
        case ResultCard::Matchup: matchups_.emplace_back(card); return MatchupCard::height;
        case ResultCard::MultipleChoice: return multipleChoiceCard(card);
        case ResultCard::PickSummary: return pickSummaryCard(card);
        case ResultCard::TeamAndMargin: return teamAndMarginCard(card);
        case ResultCard::None: break;
        }
        return 0;
    }

    void createEditBar(const Group& parent, Rect frame) {
        // The whole bar reacts to a tap as well as the button on it, and both lead to the same
        // step.
        parent.rect(frame, ui::color::deepBlue).onTap([this] { edit(); });
        ui::PillButton(parent, "EDIT PICKS", [this] { edit(); }, {.size = {frame.width - 2 * ui::margin, 74}})
            .at(frame.center());
    }

    void show(Phase phase) override {
        ResultsFrame::show(phase);
        // All the work is done in the first phase, so it must not run again when the second one
        // comes.
        if (phase == Phase::Did)
            return;
        for (const ScreenName& scene : std::initializer_list<ScreenName>{
                 screens::lineupSelect, screens::lineupSelectMC, screens::lineupSelectHV, screens::lineupSelectNASCAR,
                 screens::contestBreakdownPoints, screens::friendsContest})
            navigation().removeScene(scene);
        // Renewed before the timer is tied to it, as an earlier way out has ended it. Only an
        // active contest gets the timer.
        refresh_.renew();
        if (contest().state == ContestState::Active)
            app().loop.every(refreshPeriod, {refresh_, [this] { refresh(); }});
    }

    /// Keeps the slip that it has when the latest list has none, as after a failed fetch.
    const EntrySlip* lookUpEntry() {
        if (const EntrySlip* slip = app().entries.findUserEntry(contest().id))
            entry_ = *slip;
        return entry_ ? &*entry_ : nullptr;
    }

    void refresh() {
        // The timer goes on under the free bet overlay but changes nothing, and the cards catch up
        // at the first tick after it closes.
        if (navigation().currentOverlay() == screens::freeBetBreakdown)
            return;
        const EntrySlip* entry = lookUpEntry();
        if (!entry)
            return;
        for (MatchupCard& card : matchups_)
            card.refresh(contest(), *entry, app().loop.epochMs());
    }

    void onHome() override {
        app().analytics.report("viewResultsExit");
        leaveFor(data().previousScreen, Effect::FromTop, 350ms);
    }

    void onPrize() override { navigation().showOverlay(prizeOverlayOf(contest())); }

    void edit() {
        const bool freeForm = contest().freeForm || contest().label == ContestLabel::Krga;
        // The order matters: a HiddenVoice contest gets its own screen even if it is free form,
        // and only what is neither goes to the standard one.
        leaveFor(contest().label == ContestLabel::HiddenVoice ? screens::lineupSelectHV
                 : freeForm                                   ? screens::lineupSelectMC
                                                              : screens::lineupSelect,
                 Effect::SlideLeft, 650ms);
    }

    void leaveFor(ScreenName scene, Effect effect, Duration time) {
        leave();
        // Ended before the move, so that no refresh touches the cards while the page leaves. The
        // scene change itself waits 500 ms, the time given by leaveTime.
        refresh_.end();
        navigation().gotoScene(scene, {.effect = effect, .time = time, .delay = leaveTime});
    }

    void openBreakdown() {
        // A free bet contest opens an overlay with this screen still beneath it, so the refresh is
        // not ended here, unlike below, where another scene takes over.
        if (contest().freeBetContest) {
            app().analytics.report("freeBetBreakdownSelect");
            navigation().showOverlay(screens::freeBetBreakdown, {.effect = Effect::FromBottom, .time = 250ms});
            return;
        }
        refresh_.end();
        app().analytics.report("viewResultsBreakdownSelect");
        navigation().gotoScene(screens::contestBreakdownPoints, {.effect = Effect::FromBottom});
    }

    // A copy of the slip, so the page can still be drawn, shared and refreshed when the list of
    // entries no longer has it.
    std::optional<EntrySlip> entry_;
    std::vector<MatchupCard> matchups_;
    Lifetime refresh_;
};

} // namespace

void phone_results(Navigation& navigation) {
    navigation.add<Results>(screens::results);
}

} // namespace pikora
