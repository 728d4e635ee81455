/*
 * Turns friends, the user and leaderboard placings into the data that a person row draws, and
 * builds the row with an add button. Pressing the plus swaps it for a spinner and posts the
 * request; the reply brings either a success mark or the plus again. Plus, spinner and mark are
 * children of one group, so they share its centre.
 */
#include "scripts/friends/friendRows.h"

#include "base/text.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/friends.h"
#include "engine/stage.h"
#include "imageSheets/imageSheets.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr Size controlSize{56, 56};
constexpr Duration fadeOutTime = 150ms;
constexpr Duration fadeInTime = 250ms;

Sprite fadeInSpinner(const Group& spot) {
    const auto& icon = imageSheets::loadingIcon();
    const Sprite spinner = spot.sprite(std::make_shared<const ImageSheet>(icon.getSheet()))
                               .scaleToWidth(controlSize.width)
                               .setTint(ui::color::slate)
                               .play({.count = 28, .time = 1000ms, .loops = true});
    spinner.setAlpha(0).animate({.time = fadeInTime, .alpha = 1});
    return spinner;
}

// The plus is disabled before the request goes out, so a second press cannot send it twice. It is
// hidden rather than removed, because a failed attempt needs it back.
void addIndividualFriend(App& app, const Image& plus, const AddControl& control) {
    plus.setEnabled(false).animate({.time = fadeOutTime, .alpha = 0});
    const Sprite spinner = fadeInSpinner(plus.parent());
    app.stage.clearFocus();

    const auto onReply = [&app, plus, spinner, control](const Reply& reply) {
        spinner.animate({.time = fadeOutTime, .alpha = 0, .onComplete = [spinner] { spinner.remove(); }});
        const Json answer = reply.json();
        const auto status = decodeAddFriendsReply(answer).status;
        if (status == "success") {
            const Image mark = plus.parent().image(control.mark).setSize(controlSize).setAlpha(0);
            mark.animate({.time = fadeInTime, .easing = Easing::OutBounce, .alpha = 1});
            app.friends.retrieveUserFriends(control.refreshesList);
        } else if (status == "error" || !answer.isObject()) {
            // An answer that is not a JSON object counts as a failure like "error", so the user
            // can press the plus again.
            plus.setEnabled(true).animate({.time = fadeInTime, .alpha = 1});
        }
        if (!reply.isError && control.onReply)
            control.onReply();
    };
    // The new friend must be fetched even if the user has left the screen.
    app.api.post("/qna/addFriends", HeaderSet::StandardWithToken, encode(control.request), {app.api.signIn(), onReply});
}

} // namespace

// A missing username shows a placeholder text, and a missing display name leaves the note empty.
ui::RankedPerson shownFriend(const Person& person) {
    return {.person = {person.username.value_or("No friend name"), person.uuid, person.avatarUploaded},
            .note = person.displayName.value_or("")};
}

ui::RankedPerson shownUser(const App& app) {
    return {.person = {.name = app.data.userName.value_or("")}, .isUser = true, .note = "You"};
}

ui::RankedPerson shownPlacing(const App& app, const Placing& placing) {
    ui::RankedPerson who = placing.isUser ? shownUser(app) : shownFriend(placing.person);
    who.figure = concat(placing.points);
    return who;
}

Point rowEnd(Rect frame) {
    return {frame.right() - ui::margin, frame.centerY()};
}

void addableRow(App& app, const Group& parent, Rect frame, const Person& person, AddControl control) {
    ui::RankedPerson who = shownFriend(person);
    who.endRoom = controlSize.width;
    who.awaitsUpload = true;
    ui::personRow(app, parent, frame, who);

    // rowEnd is where the control ends, not its middle. Moving the spot left by half of 56 puts
    // the right edge of the centred plus there.
    const Group spot = parent.group().at(rowEnd(frame)).moveBy(-controlSize.width / 2, 0);
    const Image plus = spot.image("images/iconAdd@3x.png").setSize(controlSize).setTouchSize(ui::fingerSize);
    // The handler keeps the control for as long as the plus can be pressed, so a retry has the
    // request again. The reply closure takes its own copy.
    plus.onPress([&app, plus, control = std::move(control)] { addIndividualFriend(app, plus, control); });
}

} // namespace pikora
