/*
 * Carries a results screen from its first layout to its way out, while the derived class fills the
 * header and body through createHeader() and createBody(). create() builds the body at once for an
 * open contest; otherwise it asks for the live record, and show() starts a timed poll that ends in
 * createBody(). needsBody_, liveRecordFailed_ and wait_ link these steps, and a wait cut short by
 * hide() begins anew at the next show. leave() lowers the sheet and fades the header, and the
 * later phase of show() reverses that.
 */
#include "scripts/results/resultsFrame.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/params/comparison.h"
#include "core/screenCalls.h"
#include "core/standings.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// Times of the sheet's slide and of the wait. A wait begun at 20 s looks first at 20.5 s, then
// about every 0.1 s, and gives up at the first look at or after 30 s.
constexpr Duration slideTime = 500ms;
constexpr Duration iconFadeTime = 150ms;
constexpr Duration firstCheck = 500ms;
constexpr Duration checkPeriod = 100ms;
constexpr Duration longestWait = 10s;

/// What shows of the sheet before it has risen.
constexpr float stripHeight = 48;
constexpr float iconSize = 48;
constexpr float buttonSize = 68;

void fade(const ObjectBase& object, float alpha, Duration time) {
    object.animate({.time = time, .easing = Easing::InOutSine, .alpha = alpha});
}

// The touch area is 80 wide. Two of these buttons with the row's gap of 14 have centres 82 apart,
// so their touch areas do not meet.
Image roundButton(const Group& parent, const File& picture, ui::Action action) {
    return parent.image(picture)
        .setSize({buttonSize, buttonSize})
        .setTouchSize({buttonSize + 12, ui::fingerSize.height})
        .onPress(std::move(action));
}

} // namespace

// The empty contest keeps contest_ from being null, because contest() and isOpen() dereference it
// without a check.
ResultsFrame::ResultsFrame(const ScreenContext& context)
    : Screen(context), contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

void ResultsFrame::create() {
    // The header takes 15 % of the height within limits: a height of 1200 gives 180, while 1600
    // would give 240 and is held at 210.
    const Rect top = visible().topStrip(std::clamp(visible().height * 0.15F, 164.F, 210.F));
    sheet_ = visible().below(top.bottom());

    ui::navyBackground(*this);
    header_ = view().group();
    // The panel is drawn at its risen place and then shifted down, so that only the top 48 units
    // show. An offset of 0 therefore means fully risen, for the panel and the body alike.
    panel_ = view().group().setY(sheet_.height - stripHeight);
    // The extra height pushes the rounded bottom corners below the edge of the screen once the
    // sheet has risen.
    panel_.roundedRect({sheet_.x, sheet_.y, sheet_.width, sheet_.height + 2 * ui::cardRadius}, ui::cardRadius,
                       ui::color::paper);
    body_ = view().group().setY(panel_.y());
    slideSheet(0, 0);

    createHeader(header_, top.inset(96, 0));
    const float iconY = top.top() + 62;
    const IconTouch touch = iconTouch();
    // The home icon hangs on the view, but the prize icon on header_, so a fade of the header
    // takes only the prize icon with it.
    homeIcon_ = ui::iconButton(view(), "images/home.png", iconSize, ui::color::white, [this] { onHome(); });
    homeIcon_.setScale(-1, 1).setTouchSize(touch.home).at(top.left() + 52, iconY);
    prizeIcon_ = ui::iconButton(header_, "images/iconPrizeFlip@2x.png", iconSize, {}, [this] { onPrize(); });
    prizeIcon_.setTint(ui::color::gold).setTouchSize(touch.prize).at(top.right() - 52, iconY);
    // Hidden until leave() raises it over the whole screen to swallow touches; show() lowers it
    // again.
    shield_ = view().tapArea(visible()).blockTouches().setVisible(false);
    app().screenCalls.returnFromOverlay.subscribe({*this, [this] {
                                                       fade(homeIcon_, 1, iconFadeTime);
                                                       fade(prizeIcon_, 1, iconFadeTime);
                                                   }});

    // This must come before the request: checkLiveRecord() takes any record it finds here as the
    // answer, and one left from another contest would end the wait at once.
    data().liveContestData.reset();
    if (isOpen()) {
        needsBody_ = false;
        createBody(body_, sheet_);
    } else {
        // Only failure is noted by a callback. Arrival is seen when the poll finds
        // data().liveContestData filled.
        app().standings.retrieveLiveContestData(contest().id, {}, {*this, [this] { liveRecordFailed_ = true; }});
    }
    app().entries.retrieveUserData();
}

// The Will phase readies touches and starts the wait if the body is still to be built. The other
// phase brings back what leave() moved or faded.
void ResultsFrame::show(Phase phase) {
    if (phase == Phase::Will) {
        shield_.setVisible(false);
        if (needsBody_)
            awaitLiveRecord();
        return;
    }
    slideSheet(0, 0);
    fade(header_, 1, slideTime);
    // Besides telling other subscribers, this runs the handler from create(), which fades the home
    // icon in again after leave().
    app().screenCalls.returnFromOverlay();
    navigation().enterScene(screens::main);
}

void ResultsFrame::hide(Phase) {
    stopWaiting();
}

void ResultsFrame::destroy() {
    stopWaiting();
}

// The time limit runs from here, not from the request in create(), so each new wait gets the full
// ten seconds.
void ResultsFrame::awaitLiveRecord() {
    app().dialogs.setActivityIndicator(true);
    const Duration giveUpAt = app().loop.now() + longestWait;
    app().loop.after(firstCheck, {wait_.emplace(), [this, giveUpAt] { checkLiveRecord(giveUpAt); }});
}

// Looks again while there is no record, no failure and time left. Whatever ends the wait, the body
// is built, so createBody() must cope with an absent record.
void ResultsFrame::checkLiveRecord(Duration giveUpAt) {
    if (wait_ && !data().liveContestData && !liveRecordFailed_ && app().loop.now() < giveUpAt) {
        app().loop.after(checkPeriod, {*wait_, [this, giveUpAt] { checkLiveRecord(giveUpAt); }});
        return;
    }
    stopWaiting();
    needsBody_ = false;
    createBody(body_, sheet_);
}

// The indicator is switched off only if a wait was running, so hide() and destroy() may both call
// this, in any order.
void ResultsFrame::stopWaiting() {
    if (wait_)
        app().dialogs.setActivityIndicator(false);
    wait_.reset();
}

void ResultsFrame::createHeading(const Group& parent, Rect bar, std::string heading) {
    const TextStyle style{.font = ui::font::oswaldMedium, .size = 38, .color = ui::color::ink, .align = Align::Left};
    parent.text(std::move(heading), style).at(bar.left() + ui::margin, bar.centerY());
}

void ResultsFrame::createNoEntryNotice(const Group& body, Rect frame) {
    body.text("Your picks are not available right now.", {.color = ui::color::slate}).at(frame.at(0.5F, 0.4F));
}

Rect ResultsFrame::createTitleButtons(const Group& parent, Rect bar, ScreenName comparison,
                                      const Object& whileOpen) const {
    Object experts;
    // An open contest, an absent record or one without experts leaves `experts` a default Object,
    // which goes into the row as it is.
    if (const auto& live = data().liveContestData; !isOpen() && live && live->hasExperts()) {
        experts = roundButton(parent, "images/resultsLeaderboard@3x.png", [this] {
            navigation().showOverlay(screens::friendsContest, {}, {.type = Comparison::Talent});
        });
    }
    const Image friends =
        roundButton(parent, "images/resultsFriends@3x.png", [this, comparison] { compareWithFriends(comparison); });
    return ui::row({experts, friends, whileOpen}, 14, {bar.right() - ui::margin + 4, bar.centerY()}, Align::Right);
}

// A user without friends is sent to the screen for adding them, and no view is reported. Otherwise
// the comparison opens over the results.
void ResultsFrame::compareWithFriends(ScreenName comparison) const {
    const SceneChange fromBottom{.effect = Effect::FromBottom, .time = 250ms};
    if (data().friendsInfo.friends.empty()) {
        navigation().gotoScene(screens::friendsAdd, fromBottom);
        return;
    }
    app().analytics.report("viewResultsFriends");
    navigation().open(comparison, Shown::AsOverlay, ComparisonParams{.type = Comparison::Friends}, fromBottom);
}

// The title comes to rest at x = 0, so its contents must be laid out for that origin. On a screen
// 640 wide it starts at 960.
void ResultsFrame::reveal(const Group& title, const Group& bottomBar) const {
    title.setX(1.5F * visible().width).setAlpha(0);
    title.animate({.time = slideTime, .easing = Easing::InOutSine, .x = 0, .alpha = 1});
    fade(bottomBar.setAlpha(0), 1, slideTime);
}

void ResultsFrame::leave() const {
    shield_.setVisible(true);
    fade(homeIcon_, 0, iconFadeTime);
    fade(header_, 0, slideTime);
    // The panel stops with its strip still showing, while the body travels by more than the
    // content's height and so does not stay on that strip.
    slideSheet(sheet_.height - stripHeight, 1.25F * content().height);
    app().phone.setStatusBar(StatusBar::LightTransparent);
    app().screenCalls.restoreNormal(false);
}

void ResultsFrame::slideSheet(float panelY, float bodyY) const {
    panel_.animate({.time = slideTime, .easing = Easing::InOutSine, .y = panelY});
    body_.animate({.time = slideTime, .easing = Easing::InOutSine, .y = bodyY});
}

} // namespace pikora
