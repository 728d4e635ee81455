// What the five pick screens share: one page per question, the arrows and bubbles, the answered count that turns into
// SUBMIT, the home and prize icons, the expert strip, and the answer list with its submission.
//
// A pick screen draws its ground, calls buildShell(), fills each page() and reports every pick to setPick(). It is
// discarded when it is left, so no pick outlasts a visit. Questions and pages count from 0.
#pragma once

#include "core/screen.h"
#include "core/screens.h"
#include "model/lineupSubmission.h"
#include "model/percentageTable.h"
#include "scripts/entry/expertStrip.h"
#include "ui/buttons.h"
#include "ui/pager.h"

namespace pikora {

struct ShellLook {
    Color home = ui::color::white;
    Color prize = ui::color::yellow;
    /// Behind the arrows and the bubbles; absent for no bar.
    std::optional<Color> bar = ui::color::paper;
    Color arrows = ui::color::ink;
    Color openBubble = ui::color::slate;
    Color closedBubble = ui::color::slate;
    Color count = ui::color::slate;
    /// The height of the answered count and of SUBMIT; just above the bar when absent.
    std::optional<float> countY;
    /// SUBMIT fades in over this time, with this easing.
    Duration submitFade{};
    Easing submitEasing = Easing::Linear;
};

struct ShellOptions {
    /// One per question, with the presets in them; see model/picks.h.
    StoredAnswers answers;
    ShellLook look;
    ScreenName prizeOverlay = screens::prizeOverlay;
    /// Where a finger turns the pages; across the middle of the screen, 0.4 of its height, when absent. A drag over
    /// the icons, the bar or the controls above and below turns nothing.
    std::optional<Rect> swipeBand;
    /// Whether arrows, swipes, the prize icon and the expert strip are reported to the analytics.
    bool reportsBrowsing = false;
    /// Reported the first time that the home icon leads from a contest to the lobby; empty for nothing.
    std::string exitAction;
    std::string submitAction = "entrySubmitSelect";
    bool vibrates = true;
    /// Whether SUBMIT leaves the picks in `storedAnswers`, and an accepted entry its odds in `contestOddsParlay`.
    bool storesAnswers = false;
    bool storesOdds = false;
};

class PickScreen : public Screen {
public:
    explicit PickScreen(const ScreenContext& context);

protected:
    static constexpr float topBarHeight = 116;

    /// The contest that the screen was built from; an empty one when there was none.
    Contest& contest() const { return *contest_; }
    /// The picks of the entry being edited; none for a new entry.
    StoredAnswers editedAnswers() const;

    /// The row of the home and prize icons, whose middle is the screen's own.
    Rect topBar() const { return visible().topStrip(topBarHeight); }
    /// What is left between that row and the answered count.
    Rect body() const;

    /// Adds the shell above what has been drawn so far, and announces the start of the contest.
    void buildShell(ShellOptions options);
    /// Drawn in the screen's own units, as if it were the page on view.
    Group page(int question) const { return pager_.page(question); }
    int pageCount() const { return pager_.pageCount(); }
    int currentPage() const { return pager_.current(); }
    /// Lies above the pages, stays while they turn, and slides up into place when the screen opens.
    Group frontLayer() const { return front_; }

    bool hasExperts() const;
    /// Across the top of `area`, if the contest has experts.
    void addExpertStrip(Rect area, bool showsPlaceholder = false);

    const StoredAnswers& answers() const { return options_.answers; }
    const LineupAnswerPart& pick(int question) const;
    /// Changes the answer, and with it the count or SUBMIT.
    void setPick(int question, LineupAnswerPart part);
    /// The short pulse of a pick.
    void tick() const;
    /// Follows a tap that picked: tick(), and soon the next page if its question is still open.
    void moveOnAfterPick();

    /// `swiped` tells a finger's turn from that of an arrow or a pick.
    virtual void onPageChanged(bool /*swiped*/) {}
    /// Opens the expert help for the page on view.
    virtual void openExpertHelp() { showExpertHelp({}); }
    void showExpertHelp(PercentageTable percentages) const;
    /// Follows every SUBMIT, sent or not: the moment to draw a share card.
    virtual void onSubmitted() {}
    /// Leads on from an accepted entry; unless overridden, to the scene that getPostEntryScreen() names.
    virtual void onAccepted(const LineupReply& reply);

    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void buildBar();
    void buildIcons();
    void report(const std::string& action) const;

    void onSwipe(int step);
    void stepPage(int step);
    void updatePageIndicators();
    void updateExpertStrip() const;
    void recount();
    void showSubmit() const;
    void showAnsweredCount() const;

    void submitLineup();
    void acceptEntry(const LineupReply& reply);
    void leavePickScreen() const;

    ContestPtr contest_;
    ShellOptions options_;
    ui::Pager pager_;
    Group front_;
    Image previousArrow_;
    Image nextArrow_;
    ui::PageDots bubbles_;
    Text count_;
    ui::PillButton submit_;
    ExpertStrip expertStrip_;
    bool swiped_ = false;
    bool sending_ = false;
};

} // namespace pikora
