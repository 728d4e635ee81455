// Finds players among the phone's contacts, adds them as friends, and invites others.
#include "core/analytics.h"
#include "core/api.h"
#include "core/applicationData.h"
#include "core/engagement.h"
#include "core/lightScreen.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "engine/stage.h"
#include "scripts/friends/addressBook.h"
#include "scripts/friends/friendRows.h"
#include "scripts/friends/rowList.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

/// Lets the permission prompt go and the indicator come before the address book is read.
constexpr Duration readDelay = 500ms;
constexpr float inviteRowHeight = 190;

// Leads from an introduction to a list of suggested friends. The import runs in steps: permission,
// a short delay, reading the contacts, posting them, and showing the suggestions. The local steps
// and the reply are owned by import_, so renewing it drops whatever is still pending. An abandoned
// import brings the introduction back, ready for another try.
class FriendsAdd final : public LightScreen<> {
public:
    using LightScreen::LightScreen;

private:
    void create() override {
        ui::background(*this);
        const auto leave = [this] { navigation().gotoScene(wayBack(), {.effect = Effect::CrossFade, .time = 350ms}); };
        body_ = ui::titleBar(*this,
                             {.title = "FRIENDS", .onClose = leave, .exitTouch = ui::cornerExit.of(visible().size())})
                    .body;
        createIntro();
        // With permission already given the import starts by itself. The introduction is built all
        // the same and just hidden, because abandonImport shows it again.
        if (app().dialogs.isGranted(Permission::Contacts)) {
            intro_.setVisible(false);
            importContacts();
        }
    }

    // Two groups are nested here: fitInto places the inner page within the body, while the outer
    // intro_ is the one hidden and slid away, so neither disturbs the other. It needs body_, which
    // create sets first.
    void createIntro() {
        intro_ = view().group();
        const Group page = intro_.group();
        ui::Column column({0, 0});
        column.add(page.image("images/friendsContacts@3x.png").scaleToWidth(540));
        column.add(
            page.text("Connect With Friends", {.font = ui::font::proximaBold, .size = 46, .color = ui::color::ink}),
            36);
        column.add(page.text("Find people you know that play ORVEL Bet Pikora and compete against them.",
                             {.size = 29, .color = ui::color::slate, .width = 540, .lineSpacing = 1.1F}),
                   16);
        column.add(ui::PillButton(page, "IMPORT CONTACTS", [this] { importContacts(); }), 56);
        ui::fitInto(page, body_.above(body_.bottom() - 80));
    }

    void show(Phase phase) override {
        LightScreen::show(phase);
        if (phase == Phase::Did) {
            navigation().removeScene(screens::friendsList);
            navigation().enterScene(wayBack());
        }
    }

    void hide(Phase phase) override {
        LightScreen::hide(phase);
        // Its indicator and its alerts must not follow the user to the next screen.
        if (phase == Phase::Will && isBusy())
            abandonImport();
    }

    // Chooses the friends list once there is a friend, else the previous scene, else the main one.
    // The check against name() keeps the screen from leading back to itself. The close cross asks
    // anew when pressed, so friends who have joined friendsInfo meanwhile change the answer.
    ScreenName wayBack() const {
        if (!data().friendsInfo.friends.empty())
            return screens::friendsList;
        const ScreenName previous = navigation().previousScene();
        return previous && previous != name() ? previous : screens::main;
    }

    void importContacts() {
        // Starts a new lifetime, so steps left over from an earlier attempt cannot run into this
        // one.
        import_.renew();
        app().analytics.report("friendsAcceptContactsPermission");
        setBusy(true);
        // Asked again here because the button can bring the user to this point without permission,
        // while create calls this only with it.
        if (app().dialogs.isGranted(Permission::Contacts)) {
            app().loop.after(readDelay, {import_, [this] {
                                             read();
                                             app().engagement.contactImportBraze();
                                         }});
        } else {
            app().dialogs.requestPermission({Permission::Contacts},
                                            {import_, [this](bool granted) { onPermission(granted); }});
        }
    }

    void onPermission(bool granted) {
        if (granted) {
            app().loop.after(readDelay, {import_, [this] { read(); }});
            return;
        }
        // The busy state lasts until the alert is answered. The handler belongs to import_, so it
        // does nothing once that import has been given up.
        app().dialogs.showAlert({.title = "Permission Denied",
                                 .message = "Please go to your Settings and enable Contacts for Orvel BET Pikora.",
                                 .onChoice = {import_, [this](int) { setBusy(false); }}});
    }

    void read() {
        readContacts(app(), import_, [this](std::optional<ContactList> contacts) {
            if (!contacts)
                return fail("Your contacts could not be read. Please try again.");
            // Kept beyond the request, since onSuggestions matches the reply against the same
            // contacts.
            contacts_ = std::move(*contacts);
            submitFriendsData();
        });
    }

    void submitFriendsData() {
        app().api.post("/qna/suggestFriends", HeaderSet::StandardWithToken, encode(contacts_.suggestFriendsRequest()),
                       {import_, [this](const Reply& reply) {
                            // A reply that is not a JSON object arrives as nullopt, which
                            // onSuggestions treats as a failed connection.
                            onSuggestions(decodeIfObject(reply.json(), decodeSuggestFriendsReply));
                        }});
        setBusy(true);
        app().stage.clearFocus();
    }

    void onSuggestions(const std::optional<SuggestFriendsReply>& reply) {
        if (!reply)
            return fail("We could not look for your friends. Please check your connection and try again.");
        // Comes after the check for a missing reply, because fail ends the busy state itself
        // through abandonImport.
        setBusy(false);
        if (reply->status != "success") {
            app().dialogs.showAlert(
                {.title = "Contact List Error", .message = "Sorry, your contact list is too large to import."});
            return;
        }
        // The introduction slides out by a full screen width and is removed only when the movement
        // is over, while the suggestions fade in within the first 150 of its 250 ms.
        intro_.animate({.time = 250ms, .easing = Easing::InOutQuad, .x = -visible().width, .onComplete = [this] {
                            intro_.remove();
                        }});
        const Group area = view().group();
        createSuggestions(area, suggestedPeople(*reply, contacts_));
        area.setAlpha(0).animate({.time = 150ms, .alpha = 1});
    }

    // The import is abandoned first, so the introduction is back and the indicator gone by the
    // time the alert appears.
    void fail(std::string message) {
        abandonImport();
        app().dialogs.showAlert({.title = "Import Failed", .message = std::move(message)});
    }

    // Renewing comes first, so that a delayed step or a late reply cannot set the screen busy
    // again or show suggestions after this.
    void abandonImport() {
        import_.renew();
        setBusy(false);
        intro_.setVisible(true);
    }

    void createSuggestions(const Group& parent, const std::vector<Person>& suggestions) const {
        const RowList list(parent, body_);
        if (suggestions.empty())
            list.addMessage("No friends available. Invite friends to join Pikora and compete for prizes!");
        else
            list.addCaption("ADD TO FRIENDS");
        // The suggestions are a temporary of the caller, so a row's drawer holds its own copy of
        // the person.
        for (const Person& person : suggestions)
            list.add(ui::personRowHeight,
                     [this, person](const Group& row, Rect frame) { drawSuggestion(row, frame, person); });
        // Added outside the branch above, so inviting is possible with an empty list too.
        list.add(inviteRowHeight, [this](const Group& row, Rect frame) { drawInviteButton(row, frame); });
    }

    void drawSuggestion(const Group& row, Rect frame, const Person& person) const {
        // Captures the app and not the screen, because the reply may arrive after the user has
        // left.
        const auto report = [&app = app()] {
            app.analytics.report("friendsUserAddedFriend");
            app.engagement.notify("appsflyer", {"added friend"});
        };
        addableRow(
            app(), row, frame, person,
            {.request = addFriendsRequest(person), .mark = "images/friendsSuccessAdd@3x.png", .onReply = report});
    }

    void drawInviteButton(const Group& row, Rect frame) const {
        const auto button = ui::PillButton(row, "INVITE FRIENDS", [this] { invite(); }).at(frame.center());
        // Placed from the button's own right edge, 60 inward, so the icon follows if the button's
        // width changes.
        row.image("images/iconShare@3x.png")
            .setSize({36, 36})
            .setTint(ui::color::white)
            .at(button.right() - 60, button.y());
    }

    void invite() const {
        app().engagement.inviteFriendsBraze();
        app().sharing.shareText(
            "Join me playing ORVEL Bet Pikora. You can win free cash by making sports picks each week.",
            app().settings.shareLinkUrl);
    }

    Rect body_;
    Group intro_;
    ContactList contacts_;
    /// Owns the steps of the import under way.
    Lifetime import_;
};

} // namespace

void phone_friendsAdd(Navigation& navigation) {
    navigation.add<FriendsAdd>(screens::friendsAdd);
}

} // namespace pikora
