/*
 * Builds an overlay in one of two forms, chosen once in create. For an open contest it lists the
 * friends who have entered and those to remind. Otherwise the derived class lays out a question
 * band and player rows through createComparison. The band stores the page on view in current_,
 * question() reads it, and the redraw_ signal brings the picks in the rows up to it.
 */
#include "scripts/friends/comparisonFrame.h"

#include "base/lists.h"
#include "core/analytics.h"
#include "core/applicationData.h"
#include "core/sharing.h"
#include "scripts/friends/friendRows.h"
#include "scripts/friends/rowList.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr float pickRowHeight = 116;
constexpr Size remindSize{150, 56};
constexpr Size markSize{40, 40};
constexpr const char* noFriendData = "There was a problem retrieving your friend data.";

void enteredRow(App& app, const Group& row, Rect frame, const Friend& person) {
    ui::RankedPerson who = shownFriend(person);
    who.awaitsUpload = true;
    ui::personRow(app, row, frame, who);
}

void reminderRow(App& app, const Group& row, Rect frame, const Friend& person) {
    ui::RankedPerson who = shownFriend(person);
    // Keeps the row's text out of the room that the remind picture takes at its end.
    who.endRoom = remindSize.width;
    ui::personRow(app, row, frame, who);
    row.image("images/friendsRemind@3x.png")
        .setSize(remindSize)
        .anchored(anchor::right)
        .at(rowEnd(frame))
        .setTouchSize(ui::fingerSize)
        .onPress([&app] { app.sharing.shareText("Don't forget to enter ORVEL Bet Pikora before the game starts!"); });
}

} // namespace

// An empty contest stands in when none is current, so contest() never dereferences null. The
// shared pointer also keeps this contest alive if the current one is replaced.
ComparisonFrame::ComparisonFrame(const ScreenContext& context, Options options)
    : LightScreen(context), options_(options),
      contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

// The order matters after the open case: entry_ and user_ must be filled before createComparison,
// because the rows and picks built there read them. The closing redraw_ updates the picks once
// everything exists.
void ComparisonFrame::create() {
    const bool open = contest().state == ContestState::Open;
    const auto leave = [this] {
        app().analytics.report("viewResultsFriendsExit");
        close({.delay = 350ms});
    };
    ui::background(*this);
    // An open contest is titled "FRIENDS" even when experts were asked for, since its entry view
    // lists friends in either case.
    const char* title = showsExperts() && !open ? "ORVEL EXPERTS" : "FRIENDS";
    const Rect body =
        ui::titleBar(*this, {.title = title, .onClose = leave, .exitTouch = ui::cornerExit.of(visible().size())}).body;
    if (open) {
        createEntryView(body);
        return;
    }
    if (const EntrySlip* slip = findUserEntry(data().myHistoricalGames, contest().id))
        entry_ = *slip;
    user_ = asParticipant(entry_);
    createComparison(body);
    redraw_();
}

void ComparisonFrame::show(Phase phase) {
    LightScreen::show(phase);
    if (phase == Phase::Will)
        navigation().enterScene(std::nullopt);
    else
        navigation().removeScene(screens::friendsAdd);
}

void ComparisonFrame::createEntryView(Rect body) const {
    const RowList list(view(), body);
    // No record for this contest is shown as a loading problem, while an empty record means that
    // no friend has entered and brings the invitation instead.
    const auto* entered = valueAt(data().friendsInfo.friendsEntered, contest().id);
    if (!entered) {
        list.addMessage(noFriendData);
        return;
    }
    // A row's drawer holds its own copy of the person, because the span may belong to `missing`,
    // which ends with this method.
    const auto addRows = [&](std::span<const Friend> friends, auto draw) {
        for (const Friend& person : friends)
            list.add(ui::personRowHeight,
                     [this, draw, person](const Group& row, Rect frame) { draw(app(), row, frame, person); });
    };

    if (!entered->empty() || options_.captionsEmptyList)
        list.addCaption("FRIENDS ENTERED");
    if (entered->empty())
        list.addMessage("No friends entered this contest. Invite your friends to join the next game!");
    addRows(*entered, enteredRow);

    const auto missing = friendsToRemind(data().friendsInfo.friends, *entered);
    if (!missing.empty())
        list.addCaption("SOME FRIENDS NEED REMINDERS");
    addRows(missing, reminderRow);
}

ui::Pager ComparisonFrame::createBand(const Group& parent, Rect frame, std::function<void(int)> onChange) {
    parent.rect(frame, {ui::color::stripe, ui::color::band});
    const TextStyle style{
        .font = ui::font::oswald, .size = 20, .color = ui::color::slate, .align = Align::Left, .letterSpacing = 1};
    parent.text("GAME RESULTS", style).at(frame.left() + ui::margin, frame.top() + 26);

    // Turning a page just records it and tells the derived class. The picks in the rows wait for
    // the release.
    const auto turn = [this, onChange = std::move(onChange)](int page) {
        current_ = page;
        if (onChange)
            onChange(page);
    };
    // A swipe is reported even if it falls short of the threshold, but the rows are redrawn only
    // past it, for the page that current_ then holds.
    const auto release = [this](bool pastThreshold) {
        app().analytics.report("viewResultsFriendsSwipe");
        if (pastThreshold)
            redraw_();
    };
    return {parent, frame, {.pageCount = countOf(contest().questions), .onChange = turn, .onRelease = release}};
}

void ComparisonFrame::createRows(const Group& parent, Rect frame) {
    // The same strip at the foot of the frame bounds the list above it and places the user's pick,
    // so it has to match where pinnedRow draws.
    const Rect ownRow = frame.bottomStrip(ui::pinnedRowHeight);
    createList(parent, frame.above(ownRow.top()));

    ui::RankedPerson user = shownUser(app());
    user.endRoom = pickWidth;
    if (!options_.marksOwnRow)
        user.note.clear();
    ui::pinnedRow(app(), parent, frame, user);
    addPick(parent, ownRow, user_);
}

void ComparisonFrame::createList(const Group& parent, Rect frame) {
    const auto& live = data().liveContestData;
    const bool experts = showsExperts();
    // This is a copy of the leaderboard, so moving out of it below leaves the shared live data
    // whole. It is empty when there is no live data or no such leaderboard.
    auto source = !live ? std::nullopt : experts ? live->expertLeaderboard : live->friendsLeaderboard;
    if (!source) {
        listMessage(parent, frame, experts ? "There was a problem retrieving talent data." : noFriendData);
        return;
    }
    if (source->empty()) {
        listMessage(parent, frame,
                    experts ? "No talent has entered this contest." : "None of your friends entered this contest.");
        return;
    }

    const auto known = experts ? std::span<const Friend>() : data().friendsInfo.friends;
    // The rows below and their picks refer to elements of players_ by reference. Replacing or
    // resizing it after this would leave them dangling.
    players_ = comparedRows(std::move(*source), known, options_.order);
    listCaption(parent, frame.topStrip(captionHeight), experts ? "EXPERT PICKS" : "# CORRECT");
    const RowList list(parent, frame.below(frame.top() + captionHeight));
    for (const LiveParticipant& player : players_) {
        list.add(pickRowHeight, [this, &player](const Group& row, Rect rowFrame) {
            ui::RankedPerson who = shownFriend(player);
            who.endRoom = pickWidth;
            ui::personRow(app(), row, rowFrame, who);
            addPick(row, rowFrame, player);
        });
    }
}

// The cell's origin is the right end of the row, halfway down, so a pick extends to the left from
// it. Subscribing under the cell ties the redraw to the cell's life.
void ComparisonFrame::addPick(const Group& row, Rect frame, const LiveParticipant& player) {
    const Group cell = row.group().at(rowEnd(frame));
    redraw_.subscribe({cell, createPick(cell, player)});
}

// Builds a closure that clears the cell and draws it afresh, runs it once and returns it for later
// redraws. `choice` is asked on every run, so it must look up the question on view rather than
// hold an old result.
ComparisonFrame::Redraw ComparisonFrame::createChoice(const Group& cell,
                                                      std::function<std::optional<ComparedQuestion::Choice>()> choice,
                                                      MarkArt art) {
    const auto draw = [cell, choice = std::move(choice), art = std::move(art)] {
        // Cleared before the choice is checked, so that a player without a pick shows an empty
        // cell and not the pick of the question before.
        cell.clear();
        const auto pick = choice();
        if (!pick)
            return;
        // `right` has three states: true, false, or not known, which shows no mark. A mark takes
        // 40 + 16 = 56, leaving the text 224 of the 280 and moving it left by 56.
        const float markRoom = pick->right ? markSize.width + 16 : 0;
        const TextStyle style{.font = ui::font::proximaBold,
                              .size = 26,
                              .color = ui::color::deepBlue,
                              .align = Align::Right,
                              .width = pickWidth - markRoom,
                              .maxLines = 3};
        cell.text(pick->text, style).setX(-markRoom);
        if (pick->right)
            cell.image(*pick->right ? art.right : art.wrong).setSize(markSize).anchored(anchor::right);
    };
    draw();
    return draw;
}

} // namespace pikora
