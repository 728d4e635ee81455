// The user's entry in a race: for each driver the pick, and once the race is on the position and how the pick stands.
#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/links.h"
#include "engine/scrollView.h"
#include "model/racing.h"
#include "model/resultCards.h"
#include "scripts/results/driverRow.h"
#include "scripts/results/resultsFrame.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr float pillRowHeight = 48;
constexpr float breakdownBarHeight = 92;

// The base frame calls the overrides here. createHeader must run before createBody, since the lap
// text is drawn into the box that the header leaves in `lapBox_`. Both ask isOpen(), so the box
// and its text come together or not at all.
class ResultsNASCAR final : public ResultsFrame {
public:
    using ResultsFrame::ResultsFrame;

private:
    /// The race's header leaves its corners free, so a thumb finds the way home and the prizes without aiming.
    IconTouch iconTouch() const override {
        return {.home = ui::cornerExit.of(visible().size()),
                .prize = ui::ScreenShare{0.25F, 0.15F}.of(visible().size())};
    }

    void createHeader(const Group& header, Rect frame) override {
        const Group title = header.group();
        ui::Column lines({0, 0});
        lines.add(title.image("images/NASCAR@3x.png").scaleToHeight(isOpen() ? 68 : 56));
        lines.add(title.text(contest().question(0).firstPart().metaData.eventName,
                             {.font = ui::font::oswald, .size = 26, .maxWidth = frame.width}));
        // The box is kept as a member because its text comes later, from createLapText.
        if (!isOpen())
            lapBox_ = lines.add(title.image("images/doubleRectangle@3x.png").setSize({236, 40}), 8);
        // The lines are centred as one group, so with the lap box the race's name stands higher
        // than without it.
        ui::place(title, anchor::center, frame.center() + Point{0, 3});
    }

    void createBody(const Group& body, Rect frame) override {
        // This comes before the check for an entry, so the header is complete even for a user who
        // has none.
        if (!isOpen())
            createLapText();
        const EntrySlip* entry = app().entries.findUserEntry(contest().id);
        if (!entry)
            return createNoEntryNotice(body, frame);

        const Rect strip = frame.topStrip(titleBarHeight);
        // Once the race is on, the bar takes 48 + 92 = 140 from the bottom and the list ends above
        // it. While the contest is open the bar has no height and the list runs down to the
        // frame's end.
        const Rect bar = frame.bottomStrip(isOpen() ? 0 : pillRowHeight + breakdownBarHeight);
        const Group title = body.group();
        createStrip(title, strip);
        createList(body, frame.below(strip.bottom()).above(bar.top()), *entry);
        // The group is made even while the contest is open. It then stays empty, and reveal()
        // still gets its two groups.
        const Group bottomBar = body.group();
        if (!isOpen()) {
            createPills(bottomBar, bar.topStrip(pillRowHeight), *entry);
            createBreakdownBar(bottomBar, bar.bottomStrip(breakdownBarHeight));
        }
        reveal(title, bottomBar);
    }

    // Without live data, or for an index that has no live answer yet, the result is an empty
    // answer. Callers then find no lap and no position and need no check of their own.
    QnaAnswer liveAnswer(int index) const {
        const auto& live = data().liveContestData;
        return live ? elementOrEmpty(live->qnaAnswers, index) : QnaAnswer();
    }

    void createLapText() const {
        const Group parent = lapBox_.parent();
        // The lap belongs to the whole race but is read from the first question's answer. With a
        // lap there are two texts, "LAP" and the number, each at most 104 wide. Without one, "RACE
        // STARTING" stands alone and may take 156.
        const auto lap = liveAnswer(0).currentLap;
        const TextStyle style{.font = ui::font::oswaldMedium, .size = 24, .maxWidth = lap ? 104.F : 156.F};
        // The box's flag takes up its left end.
        ui::row({lap ? parent.text("LAP", style).setColor(ui::color::mist) : Text(),
                 parent.text(lap.value_or("RACE STARTING"), style)},
                10, lapBox_.frame().at(0.6F, 0.5F));
    }

    void createStrip(const Group& parent, Rect strip) {
        createHeading(parent, strip, "YOUR PICKS");
        // Picks can be changed only while the contest is open; later an empty group goes in place
        // of the edit button.
        createTitleButtons(parent, strip, screens::friendsContestNASCAR, isOpen() ? createEditButton(parent) : Group());
        const StreamingLink* stream = contestStream(contest(), valueAt(data().punditInfo, contest().id));
        if (!stream)
            return;
        const Image icon = parent.image("images/iconWatchLive@3x.png").scaleToHeight(44).at(strip.center());
        // The link is copied into the handler, so a later tap does not go through the `stream`
        // pointer.
        icon.setTouchSize(ui::fingerSize).onPress([this, link = stream->link] {
            app().analytics.report("watchLiveNASCAR");
            app().links.openURL(link);
        });
    }

    Group createEditButton(const Group& parent) {
        const Group button = parent.group();
        button.image("images/mainContainerSmall.png").setSize({85, 68});
        button.image("images/resultsEdit@3x.png").setSize({38, 38}).setTint(ui::color::deepBlue);
        // The order is the same as in onHome: leave() first, then a scene change with a delay,
        // here 500 ms.
        return button.setTouchSize(ui::fingerSize).onPress([this] {
            leave();
            navigation().gotoScene(screens::lineupSelectNASCAR,
                                   {.effect = Effect::SlideLeft, .time = 650ms, .delay = 500ms});
        });
    }

    void createList(const Group& parent, Rect frame, const EntrySlip& entry) const {
        const Group list = ScrollView::create(parent, frame).content();
        Rect row{0, 0, frame.width, driverRowHeight};
        // One index ties together the question, the pick, the live answer and the verdict, so the
        // entry's answers must stand in the order of the contest's questions.
        for (int index = 0; index < countOf(entry.answers); ++index) {
            // A row is one piece of the list, which a scroll only moves.
            const Group piece = list.group();
            piece.rect(row, index % 2 == 0 ? ui::color::stripe : ui::color::paper);
            // While the contest is open `right` is empty, which is different from false: the row
            // then has no verdict to show.
            driverRow(app(), piece, row,
                      {.driver = contest().question(index).firstPart().metaData,
                       .pick = pickedBand(contest(), entry, index),
                       .position = liveAnswer(index).currentPosition,
                       .right = isOpen() ? std::nullopt : std::optional(isStillRight(entry.answer(index)))});
            row.y += row.height;
        }
    }

    void createPills(const Group& parent, Rect frame, const EntrySlip& entry) const {
        // Touches on the band stop here and do not reach what lies beneath it.
        parent.rect(frame, ui::color::deepBlue).blockTouches();
        const Group pills = parent.group();
        for (int index = 0; index < countOf(contest().questions); ++index) {
            // The sizes only set proportions: a pill of 68 and a gap of 8. Ten questions make a
            // row of 9 * 76 + 68 = 752, which fitInto then brings to the width between the
            // margins.
            const Rect pill{76 * static_cast<float>(index), 0, 68, 20};
            pills.roundedRect(pill, pill.height / 2, verdictColor(isStillRight(entry.answer(index))))
                .setStroke(2, ui::color::white);
        }
        ui::fitInto(pills, frame.inset(ui::margin, 0));
    }

    void createBreakdownBar(const Group& parent, Rect frame) {
        // The whole strip takes the press; the text on it is only a label.
        parent.rect(frame, ui::color::blue).onPress([this] {
            app().analytics.report("viewResultsBreakdownSelect");
            navigation().gotoScene(screens::contestBreakdown, {.effect = Effect::FromBottom});
        });
        parent.text("VIEW BREAKDOWN", {.font = ui::font::oswald, .size = 34}).at(frame.center());
    }

    void onHome() override {
        leave();
        app().analytics.report("viewResultsExit");
        navigation().gotoScene(screens::main, {.effect = Effect::FromTop, .time = 350ms, .delay = 250ms});
    }

    void onPrize() override { navigation().showOverlay(screens::prizeOverlay); }

    // The base's part runs in every phase, the rest is skipped for Phase::Did. The breakdown and
    // the friends' screen are opened from here, so on each return they are removed and will be
    // built anew when next opened.
    void show(Phase phase) override {
        ResultsFrame::show(phase);
        if (phase == Phase::Did)
            return;
        navigation().enterScene(screens::main);
        for (const ScreenName& scene :
             std::initializer_list<ScreenName>{screens::lineupSelect, screens::lineupSelectMC,
                                               screens::contestBreakdown, screens::friendsContestNASCAR})
            navigation().removeScene(scene);
    }

    // Set by createHeader only when the contest is no longer open. Code that uses it must check
    // isOpen() first.
    Image lapBox_;
};

} // namespace

void phone_resultsNASCAR(Navigation& navigation) {
    navigation.add<ResultsNASCAR>(screens::resultsNASCAR);
}

} // namespace pikora
