// Finds a player by user name, to add as a friend.
#include "core/api.h"
#include "core/lightScreen.h"
#include "core/screens.h"
#include "engine/textField.h"
#include "model/contacts.h"
#include "scripts/friends/friendRows.h"
#include "scripts/friends/rowList.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// Time the search bar takes to slide in from the right edge.
constexpr Duration slideTime = 150ms;
constexpr float hintHeight = 170;

// A search runs from the text field through search to onReply, which shows either the hint or a
// result row in the same place under the title bar.
class FriendsSearch final : public LightScreen<> {
public:
    using LightScreen::LightScreen;

private:
    void create() override {
        ui::background(*this, ui::color::paper.withAlpha(0.95F));
        const ui::TitleBar top = ui::titleBar(
            *this, {.onClose = [this] { close(); }, .exitTouch = ui::ScreenShare{0.1F, 0.1F}.of(visible().size())});
        top.view.setAlpha(0).animate({.time = 250ms, .alpha = 1});
        // The bar is laid out around the close button's slot: it ends 48 short of the slot's
        // centre and is 72 high, 36 to each side of it.
        const Point end = top.rightSlot();
        createSearchBar(Rect::between(top.frame.left() + ui::margin, end.y - 36, end.x - 48, end.y + 36));

        hint_ = listMessage(view(), top.body.topStrip(hintHeight),
                            "Search for friends that currently have the app by typing in their username.");
        // Starts at the same top as the hint, so only one of the two may be visible at a time;
        // onReply sees to that.
        resultFrame_ = top.body.topStrip(ui::personRowHeight);
        result_ = view().group();
        createInviteButton();
    }

    void createSearchBar(Rect frame) {
        const Group bar = view().group();
        bar.roundedRect(frame, frame.height / 2, ui::color::band).onTap([this] { field_.focus(); });
        bar.image("images/iconSearch@3x.png")
            .setSize({38, 38})
            .setTint(ui::color::slate)
            .at(frame.left() + 40, frame.centerY());

        // The text starts at 72 to clear the icon, which is 38 wide, centred at 40 and so ends at
        // 59.
        const Rect line = Rect::between(frame.left() + 72, frame.top(), frame.right() - 28, frame.bottom());
        const Text prompt = bar.text("Search For People", {.color = ui::color::slate, .align = Align::Left})
                                .at(line.left() + 4, line.centerY());
        field_ = TextField::create(bar, line, {.style = {.color = ui::color::ink, .align = Align::Left}});
        // The prompt is a separate text behind the field, so it has to be hidden by hand as soon
        // as something is typed. A request goes out only on submission, not with each letter.
        field_.onInput([this, prompt](const FieldEvent& event) {
            prompt.setVisible(event.text.empty());
            if (event.phase == FieldEvent::Phase::Submitted)
                search(event.text);
        });
        // The bar is built at its final place and then shifted by the screen's width, so animating
        // x back to 0 brings it home.
        bar.setX(visible().width).animate({.time = slideTime, .easing = Easing::InOutQuad, .x = 0});
        field_.focus();
    }

    void createInviteButton() const {
        const Group button = view().group().at(visible().center());
        button.image("images/submitButton@2x.png").setSize({440, 84}, Fit::Pill);
        button.text("INVITE MORE FRIENDS", {.font = ui::font::oswald, .size = 32});
        button.onPress([this] { navigation().gotoScene(screens::friendsAdd, {.effect = Effect::FromBottom}); });
    }

    void show(Phase phase) override {
        LightScreen::show(phase);
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
    }

    // Renewing the lifetime comes before the post, because the new reply is bound to it; a reply
    // to an earlier search can then no longer overwrite this one. The callback copies the wanted
    // name, as the reference comes from an input event that will be gone by then.
    void search(const std::string& wanted) {
        search_.renew();
        app().api.post("/qna/searchUser", HeaderSet::StandardWithToken, encode(SearchUserRequest{wanted}),
                       {search_, [this, wanted](const Reply& reply) { onReply(reply, wanted); }});
        setBusy(true);
    }

    // Ends the busy state first, so that every way out of here has done so. On an error the
    // previous hint or result stays as it was.
    void onReply(const Reply& reply, const std::string& wanted) {
        setBusy(false);
        if (reply.isError)
            return;
        const SearchUserReply answer = decodeSearchUserReply(reply.json());
        // Any status other than "success" counts as not found and turns into a text for the hint.
        const bool found = answer.status == "success";
        // Clears the earlier result in both cases; otherwise a failed search would leave the last
        // player under the hint.
        result_.clear();
        hint_.setVisible(!found);
        if (!found) {
            hint_.setText(searchFailureText(answer, wanted));
            return;
        }
        const Person player{.uuid = answer.uuid, .username = answer.username};
        // The server takes a user name, too, in its list of phones.
        addableRow(app(), result_, resultFrame_, player,
                   {.request = {.phones = {player.username.value_or("")}},
                    .mark = "images/iconCheck@3x.png",
                    .refreshesList = true});
    }

    TextField field_;
    Text hint_;
    Rect resultFrame_;
    Group result_;
    /// Owns the reply to the latest search.
    Lifetime search_;
};

} // namespace

void phone_friendsSearch(Navigation& navigation) {
    navigation.add<FriendsSearch>(screens::friendsSearch);
}

} // namespace pikora
