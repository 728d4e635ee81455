/*
 * Keeps a lineup's answers, page controls and submission in step. Answers live in `options_`:
 * setPick() changes them and recount() then decides whether the count or SUBMIT shows. Page turns,
 * from a finger, an arrow or a pick, all end in updatePageIndicators(), which refreshes the
 * controls before it tells the derived screen. SUBMIT posts the answers, and an accepted reply
 * passes through acceptEntry() to onAccepted(), which a derived screen may override. buildShell()
 * must come before the use of pages, picks or the front layer.
 */
#include "scripts/entry/pickScreen.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contests.h"
#include "core/engagement.h"
#include "core/params/expertHelp.h"
#include "core/postEntry.h"
#include "core/screenCalls.h"
#include "engine/stage.h"
#include "model/picks.h"
#include "platform/phone.h"
#include "scripts/entry/submission.h"
#include "ui/backgrounds.h"

namespace pikora {
namespace {

// body() leaves out this height and the next, and buildBar() centres the count in the second by
// default. The front layer also starts lower by this much before it slides in.
constexpr float barHeight = 84;
constexpr float countHeight = 108;
/// From the screen's side to the middle of an icon or an arrow.
constexpr float sideInset = 52;
// light() compares an arrow's alpha with exactly this value, so buildBar() must start unlit arrows
// with it too.
constexpr float dimmed = 0.25F;
/// The height of the band where a finger turns the pages, as a share of the screen's.
constexpr float swipeBandShare = 0.4F;
/// The height of an arrow's touch area, as a share of the screen's: taller than the bar, so that a thumb at the
/// bottom edge of the screen still finds it.
constexpr float arrowTouchShare = 0.1F;
// Also the wait before moveOnAfterPick() turns the page.
constexpr Duration moveTime = 250ms;
constexpr int tickMs = 25;
/// SUBMIT is felt as two pulses, with a pause as long as one between them.
constexpr int pulseMs = 50;

// Running transitions are cancelled first, or a fade still under way would dim an arrow that has
// just been lit. Lighting is immediate, dimming fades, and an arrow already dim is left alone.
void light(const Image& arrow, bool lit) {
    arrow.cancelTransitions();
    if (lit)
        arrow.setAlpha(1);
    else if (arrow.alpha() != dimmed)
        arrow.animate({.time = moveTime, .easing = Easing::InOutQuad, .alpha = dimmed});
}

} // namespace

// The screen holds its own share of the contest, so a later change of `currentContest` doesn't
// alter it. The empty fallback means that contest() has something to refer to.
PickScreen::PickScreen(const ScreenContext& context)
    : Screen(context), contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

// Stored answers count only together with a slip id, which acceptEntry() sets. The result is a
// copy, so picks made on the screen don't reach the stored ones before SUBMIT.
StoredAnswers PickScreen::editedAnswers() const {
    const auto& stored = data().storedAnswers;
    return data().betSlipID && stored ? *stored : StoredAnswers();
}

// On a screen 1136 high that starts at 0, this runs from 116 to 944: 84 for the bar and 108 for
// the count come off the bottom.
Rect PickScreen::body() const {
    return visible().below(topBar().bottom()).above(visible().bottom() - barHeight - countHeight);
}

// The order matters: the options feed all later steps, the pager is made before the front layer
// that covers it, and recount() needs the count and SUBMIT from buildBar().
void PickScreen::buildShell(ShellOptions options) {
    options_ = std::move(options);
    const Rect screen = visible();
    pager_ = ui::Pager(view(), screen,
                       {.pageCount = countOf(contest().questions),
                        .swipeArea = options_.swipeBand.value_or(
                            Rect::around(screen.center(), {screen.width, swipeBandShare * screen.height})),
                        .onSwipe = [this](int step) { onSwipe(step); },
                        .onChange = [this](int) { updatePageIndicators(); }});
    front_ = view().group().setY(barHeight);
    front_.animate({.time = moveTime, .easing = Easing::InOutQuad, .y = 0});
    buildBar();
    buildIcons();
    recount();
    app().engagement.contestStart(contest());
}

void PickScreen::buildBar() {
    const ShellLook& look = options_.look;
    const Rect bar = visible().bottomStrip(barHeight);
    if (look.bar) {
        front_.rect(bar, *look.bar);
        ui::divider(front_, bar.left(), bar.right(), bar.top(), ui::color::slate.withAlpha(0.15F));
    }
    // `step` is also the horizontal scale, so -1 mirrors the one arrow picture for the way back.
    const auto arrow = [&](int step, float x) {
        return front_.image("images/iconArrow@3x.png")
            .setSize({18, 32})
            .setScale(static_cast<float>(step), 1)
            .setTint(look.arrows)
            .at(x, bar.centerY())
            .setTouchSize({bar.width / 2, arrowTouchShare * visible().height})
            .onTap([this, step] { stepPage(step); });
    };
    // Set directly, since updatePageIndicators() first runs on a page change: the first page has
    // none before it, and one after it only if there are two or more.
    previousArrow_ = arrow(-1, bar.left() + sideInset).setAlpha(dimmed);
    nextArrow_ = arrow(1, bar.right() - sideInset).setAlpha(pageCount() > 1 ? 1 : dimmed);
    bubbles_ = ui::PageDots(front_, pageCount(), look.openBubble).tintSelected(look.closedBubble).at(bar.center());

    // Wherever a theme wants it, SUBMIT stays within reach.
    const float countY = std::clamp(look.countY.value_or(bar.top() - countHeight / 2),
                                    topBar().bottom() + countHeight / 2, bar.centerY());
    count_ = front_.text("", {.color = look.count}).at(bar.centerX(), countY);
    // Shares the count's position and starts hidden; recount() shows one of the two at a time.
    submit_ = ui::PillButton(front_, "SUBMIT", [this] { submitLineup(); }, {.size = {400, 78}})
                  .at(count_.position())
                  .setVisible(false);
}

// The icons go into the view and not into the front layer, so they don't slide in with the bar.
void PickScreen::buildIcons() {
    const Rect bar = topBar();
    const float y = bar.centerY() + 4;
    const auto openPrizes = [this] {
        report("prizeCheckSelect");
        navigation().showOverlay(options_.prizeOverlay);
    };
    ui::iconButton(view(), "images/home.png", 44, options_.look.home, [this] { leavePickScreen(); })
        .at(bar.left() + sideInset, y)
        .setTouchSize({160, topBarHeight});
    ui::iconButton(view(), "images/iconPrizeFlip@2x.png", 44, options_.look.prize, openPrizes)
        .at(bar.right() - sideInset, y)
        .setTouchSize({bar.width / 2, topBarHeight});
}

// Only browsing passes this switch. The submit and exit actions go straight to the analytics.
void PickScreen::report(const std::string& action) const {
    if (options_.reportsBrowsing)
        app().analytics.report(action);
}

bool PickScreen::hasExperts() const {
    const PunditFeed* feed = valueAt(data().punditInfo, contest().id);
    return feed && !feed->gameExperts.empty();
}

// Without experts `expertStrip_` stays empty, which updateExpertStrip() tests before use.
void PickScreen::addExpertStrip(Rect area, bool showsPlaceholder) {
    if (!hasExperts())
        return;
    expertStrip_ = ExpertStrip(front_, area, showsPlaceholder, [this] {
        report("expertHelpSelected");
        openExpertHelp();
    });
    // Made after the bar and the count, the strip would otherwise lie above them in the front
    // layer.
    expertStrip_.toBack();
    updateExpertStrip();
}

void PickScreen::updateExpertStrip() const {
    if (const PunditFeed* feed = valueAt(data().punditInfo, contest().id); feed && expertStrip_)
        expertStrip_.update(app(), *feed, currentPage() + 1);
}

// Pages count from 0 and the expert screen's questions from 1, hence the added one.
void PickScreen::showExpertHelp(PercentageTable percentages) const {
    navigation().showOverlay(screens::punditOverlay, {.effect = Effect::FromBottom},
                             {.questionNumber = currentPage() + 1, .percentageTable = std::move(percentages)});
}

// The flag waits for updatePageIndicators(), which passes it on and clears it, so a later turn by
// an arrow doesn't count as a swipe.
void PickScreen::onSwipe(int step) {
    report(step > 0 ? "nextQuestionSwipe" : "previousQuestionSwipe");
    swiped_ = true;
}

void PickScreen::stepPage(int step) {
    // At either end there is no such page, so a tap on a dimmed arrow neither turns nor reports.
    if (!page(currentPage() + step))
        return;
    report(step > 0 ? "nextQuestionButtonSelect" : "previousQuestionButtonSelect");
    pager_.turnTo(currentPage() + step);
}

void PickScreen::updatePageIndicators() {
    light(previousArrow_, currentPage() > 0);
    light(nextArrow_, currentPage() + 1 < pageCount());
    bubbles_.select(currentPage());
    updateExpertStrip();
    // Comes last, so that a derived screen finds the indicators already up to date.
    onPageChanged(std::exchange(swiped_, false));
}

const LineupAnswerPart& PickScreen::pick(int question) const {
    return elementOrEmpty(answers(), question).firstPart();
}

// Replaces all parts of the answer with this one. A question outside the list changes nothing.
void PickScreen::setPick(int question, LineupAnswerPart part) {
    if (LineupAnswer* answer = elementAt(options_.answers, question))
        answer->parts = {std::move(part)};
    recount();
}

void PickScreen::tick() const {
    if (options_.vibrates)
        app().phone.vibrate(tickMs);
}

void PickScreen::moveOnAfterPick() {
    tick();
    const int from = currentPage();
    // Stays put on the last question and when the next one is already answered, so correcting an
    // earlier pick doesn't carry the user away from it.
    if (const LineupAnswer* next = elementAt(answers(), from + 1); !next || isAnswered(*next))
        return;
    // A change of mind, or a swipe, within the delay must not skip a question.
    after(moveTime, [this, from] {
        if (currentPage() == from)
            pager_.turnTo(from + 1);
    });
}

void PickScreen::recount() {
    const int answered = answeredCount(answers());
    count_.setText(concat(answered, " of ", answers().size(), " answered"));
    // The test for zero keeps SUBMIT away from an empty contest, where 0 of 0 would count as
    // complete.
    if (answered > 0 && answered == countOf(answers()))
        showSubmit();
    else
        showAnsweredCount();
}

void PickScreen::showSubmit() const {
    // A pick changed while the lineup is complete comes through here again, and must not restart
    // the fade.
    if (submit_.isVisible())
        return;
    count_.setVisible(false);
    submit_.setVisible(true);
    if (const ShellLook& look = options_.look; look.submitFade > 0ms)
        submit_.setAlpha(0).animate({.time = look.submitFade, .easing = look.submitEasing, .alpha = 1});
}

void PickScreen::showAnsweredCount() const {
    submit_.setVisible(false);
    count_.setVisible(true);
}

void PickScreen::submitLineup() {
    // A second tap does nothing until `onFinished` clears the flag, so one lineup isn't posted
    // twice at once.
    if (std::exchange(sending_, true))
        return;
    // Stored before the reply is known, so the picks remain in the application data even if the
    // entry isn't accepted.
    if (options_.storesAnswers)
        data().storedAnswers = answers();
    postLineup(app(), contest_, answers(),
               {.onFinished = {*this, [this] { sending_ = false; }},
                .onAccepted = {*this, [this](const LineupReply& reply) { acceptEntry(reply); }}});
    if (options_.vibrates) {
        app().phone.vibrate(pulseMs);
        // The first pulse ends after 50 ms and this one starts at 100. It uses the app's phone and
        // nothing of this screen, which may be gone by then.
        app().loop.after(Duration(2 * pulseMs), {app(), [&phone = app().phone] { phone.vibrate(pulseMs); }});
    }
    app().analytics.report(options_.submitAction);
    onSubmitted();
}

void PickScreen::acceptEntry(const LineupReply& reply) {
    // The slip id and the odds are stored before onAccepted(), so that the scene it leads to can
    // read them.
    data().betSlipID = reply.slipUrlId;
    if (options_.storesOdds)
        data().contestOddsParlay = reply.odds;
    onAccepted(reply);
}

void PickScreen::onAccepted(const LineupReply&) {
    navigation().gotoScene(app().postEntry.getPostEntryScreen(true), {.effect = Effect::CrossFade});
}

void PickScreen::leavePickScreen() const {
    app().stage.clearFocus();
    // Coming from anywhere but the lobby, the user returns to `previousScreen`, with no exit
    // report and no change to the viewed status.
    if (navigation().previousScene() != screens::main)
        return navigation().gotoScene(data().previousScreen);

    app().screenCalls.restartMain();
    // Whether the contest was viewed must be read before changeViewedStatus() runs, or the first
    // exit would not be told from later ones.
    if (!options_.exitAction.empty() && !contest().viewedDuringSession) {
        app().analytics.report(options_.exitAction);
        app().contests.changeViewedStatus();
    }
    navigation().gotoScene(screens::main);
}

void PickScreen::show(Phase phase) {
    if (phase != Phase::Will)
        return;
    // These show the entry as it was, so each must be built anew after a change to it.
    for (const ScreenName stale :
         {screens::results, screens::resultsNASCAR, screens::entryConfirmOverlay, screens::entryConfirmXSellPrompt})
        navigation().removeScene(stale);
    navigation().enterScene(screens::main);
}

// Waits for the second phase, so that the screen still exists while it is being left.
void PickScreen::hide(Phase phase) {
    if (phase == Phase::Did)
        discard();
}

} // namespace pikora
