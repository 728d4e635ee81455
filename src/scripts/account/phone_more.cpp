// The user's own page: avatar, name, rank, balances, preferences and the ways out of the account. It is an overlay
// when the lobby opens it and a scene when the wallet or the help hub returns to it.
#include "base/text.h"
#include "core/account.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screenCalls.h"
#include "core/seenBalances.h"
#include "engine/scrollView.h"
#include "engine/switch.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "scripts/account/avatarPhoto.h"
#include "scripts/account/statsBox.h"
#include "ui/avatar.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr const char* title = "ACCOUNT PREFERENCES";
constexpr const char* pencil = "images/resultsEdit@3x.png";
/// What the preferences need below the card when their rows are at their lowest.
constexpr float leastPreferencesHeight = 400;
constexpr float nameAreaHeight = 104;

class More final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        // The flag stays set until returnToLobby() clears it.
        data().profileShow = true;
        recordSeenBalances(app());

        ui::background(*this);
        const auto bar = ui::titleBar(*this, {.title = title, .onClose = [this] { returnToLobby(); }});
        ui::iconButton(bar.view, "images/accountHelp.png", 42, ui::color::ink, [this] {
            showHelp();
        }).at(bar.leftSlot());

        // The card takes 54% of the body unless that leaves too little for the preferences. A body
        // of 1000 gives min(600, 540) = 540; one of 800 gives min(400, 432) = 400, which keeps
        // exactly 400 below. The fixed remainder takes over under a height of about 870.
        const float cardHeight = std::min(bar.body.height - leastPreferencesHeight, bar.body.height * 0.54F);
        const Rect card = bar.body.inset(ui::margin, 0).topStrip(cardHeight);
        view().roundedRect(card, ui::cardRadius, ui::color::navy).setShadow(ui::cardShadow);
        view().image("images/accountCard.png").setFrame(card, Fit::Cover).setRadius(ui::cardRadius);
        // The stats box is drawn first because its top edge decides how much of the card is left
        // for the avatar and the name.
        const Rect identity = card.above(drawStatsBox(*this, card).top());
        drawAvatar(identity.above(identity.bottom() - nameAreaHeight));
        drawName(identity.bottomStrip(nameAreaHeight));
        drawPreferences(bar.body.below(card.bottom()));

        // The subscription comes after drawAvatar(), since rebuildAvatar() needs the frame and
        // size set there, and before createPlayerImage(), so that a rebuild which that call sets
        // off finds a listener.
        app().screenCalls.rebuildAvatar.subscribe({*this, [this] { rebuildAvatar(); }});
        app().screenCalls.createPlayerImage();
    }

    void show(Phase phase) override {
        if (phase != Phase::Did)
            return;
        app().phone.setStatusBar(StatusBar::DarkTransparent);
        navigation().removeScene(screens::cashOutInfo);
        navigation().enterScene(screens::main);
    }

    /// A cash-out or an edit of the profile may have changed what it shows by the time the user is back.
    void hide(Phase phase) override {
        // Discarding waits for Did because the page is still on view during Will. The next visit
        // then runs create() again and reads the name, the address and the switches afresh.
        if (phase == Phase::Did)
            discard();
    }

    // The avatar leaves at least 28 units of the height free and never exceeds 260. A third of the
    // spare height goes below it and two thirds above: in an area 200 high it measures 172, with
    // about 9 units below and 19 above.
    void drawAvatar(Rect area) {
        avatarSize_ = std::min(area.height - 28, 260.F);
        const Point center{area.centerX(), area.bottom() - (area.height - avatarSize_) / 3 - avatarSize_ / 2};
        avatarFrame_ = view().group().at(center).onPress([this] { editPhoto(); });
        rebuildAvatar();

        // The offsets are shares of the diameter, so the badge follows the avatar's size. At 260
        // it sits 109 units to the right and 83 up, about 137 from the centre and so just outside
        // the rim at 130.
        const Group badge = view().group().at(center + Point{avatarSize_ * 0.42F, -avatarSize_ * 0.32F});
        badge.circle({}, 24, ui::color::white).setShadow(ui::cardShadow);
        badge.image(pencil).setSize({26, 26}).setTint(ui::color::blue);
        // The visible circle is small, so the badge gets a finger-sized touch area and its own
        // handler, which does the same as a press on the avatar.
        badge.setTouchSize(ui::fingerSize).onPress([this] { editPhoto(); });
    }

    // The old avatar is cleared first, or each rebuild would draw another on top of it. The
    // frame's place and its press handler are set once, in drawAvatar(), and not here.
    void rebuildAvatar() const {
        avatarFrame_.clear();
        ui::ownAvatar(app(), avatarFrame_, {.diameter = avatarSize_, .ring = ui::color::blue});
    }

    /// The name and the address each keep to one line, whatever breaks the server's record holds, so that neither
    /// runs up over the avatar or down into the stats box.
    void drawName(Rect area) {
        const auto edit = [this] { editName(); };
        const Text name = view()
                              .text(oneLine(data().userName.value_or("")),
                                    {.font = ui::font::industry, .size = 38, .maxWidth = area.width - 160})
                              .at(area.centerX(), area.top() + 26);
        // The pencil is placed from the name's right edge as laid out, so it follows names of any
        // length. The name's limit of the width less 160 leaves 80 on either side when centred,
        // enough for a pencil 28 wide whose centre is 30 from the text.
        ui::iconButton(view(), pencil, 28, ui::color::mist, edit).at(name.right() + 30, name.y());

        const Point secondLine{area.centerX(), area.top() + 68};
        // The second line shows the address of an account holder; for anyone else it is a button
        // with the same action as the pencil.
        if (data().qnaAccount)
            view()
                .text(oneLine(data().qnaEmail.value_or("")),
                      {.size = 25, .color = ui::color::mist, .maxWidth = area.width - 60})
                .at(secondLine);
        else
            ui::textButton(view(), "Create Custom Username", edit,
                           {.font = ui::font::proximaSemibold, .size = 25, .color = ui::color::yellow})
                .at(secondLine);
    }

    void drawPreferences(Rect area) {
        constexpr float headingHeight = 60;
        view()
            .text(title, {.font = ui::font::oswald, .size = 23, .color = ui::color::slate, .align = Align::Left})
            .at(area.left() + ui::margin, area.top() + 42);

        const Rect window = area.below(area.top() + headingHeight);
        const Group list = ScrollView::create(view(), window, {.endMargin = 16}).content();
        // A row takes a quarter of the window, held between 88 and 130. A window of 340 would give
        // 85 and so gets 88, one of 440 gets 110, and one of 600 would give 150 and gets 130.
        const float rowHeight = std::clamp(window.height * 0.25F, 88.F, 130.F);
        const Rect row{ui::margin, 0, window.width - 2 * ui::margin, rowHeight};
        drawSwitch(list, row, "Natural Scroll", "Content tracks finger movement",
                   {.on = data().defaultScroller, .onChange = [this](bool on) { setNaturalScroll(on); }});
        // A privacy setting that is not known yet is shown as off.
        drawSwitch(list, row.moved(0, rowHeight), "Private Account", "Be invisible to other friends",
                   {.on = data().isPrivate.value_or(false), .onChange = [this](bool on) { setPrivate(on); }});

        // The foot is what the two rows leave of the window, in the list's own coordinates, which
        // start at zero. With a window of 340 and rows of 88 it runs from 176 to 340, which puts
        // the centre of the logout button at about 235 and that of the delete button at about 307.
        const Rect foot = Rect{0, 0, window.width, window.height}.below(2 * rowHeight);
        ui::PillButton(list, "LOGOUT", [this] { askToLogOut(); }, {.size = {440, 76}}).at(foot.at(0.5, 0.36F));
        ui::textButton(list, "DELETE MY ACCOUNT",
                       [this] { navigation().showOverlay(screens::deleteAccountOverlay, {Effect::CrossFade}); },
                       {.font = ui::font::oswald, .size = 25, .color = ui::color::red})
            .at(foot.at(0.5, 0.8F));
    }

    static void drawSwitch(const Group& list, Rect row, const char* label, const char* hint, SwitchOptions options) {
        list.text(label, {.font = ui::font::proximaSemibold, .size = 29, .color = ui::color::ink, .align = Align::Left})
            .at(row.left(), row.centerY() - 16);
        list.text(hint, {.size = 22, .color = ui::color::slate, .align = Align::Left})
            .at(row.left(), row.centerY() + 18);
        ui::place(Switch::create(list, std::move(options)), anchor::right, row.at(1, 0.5));
        ui::divider(list, row.left(), row.right(), row.bottom());
    }

    void showHelp() const {
        app().analytics.report("infoSelect");
        navigation().showOverlay(screens::help, {.effect = Effect::SlideLeft, .time = 250ms, .delay = 250ms});
    }

    // The flag set in create() is cleared before restoreNormal goes out, so that its listeners
    // already find the profile closed.
    void returnToLobby() const {
        data().profileShow = false;
        app().screenCalls.restoreNormal(false);
        app().analytics.report("accountExit");
        navigation().gotoScene(screens::main, {.effect = Effect::SlideDown, .time = 50ms, .delay = 50ms});
    }

    // Either flag is enough for the photo menu, whereas editName() goes by qnaAccount alone. With
    // neither, the prompt for a profile opens.
    void editPhoto() const {
        if (data().linkedLumioAccount || data().qnaAccount)
            showPhotoMenu(app());
        else
            navigation().showOverlay(screens::editPhotoOverlay, {Effect::CrossFade, 250ms});
    }

    void editName() const {
        // Until the user record has been read there is no name, and no telling whether a profile exists: an account
        // holder would be greeted without a name and asked to create the account that they have.
        if (!data().userRecordRead)
            return;
        // An account holder goes straight to the createAccount form. Others first see the prompt,
        // whose main button leads to the same form.
        if (data().qnaAccount)
            navigation().showOverlay(screens::createAccount, {Effect::FromBottom, 350ms});
        else
            navigation().showOverlay(screens::editNameOverlay, {Effect::CrossFade, 350ms});
    }

    void setNaturalScroll(bool on) const {
        // storeSignIn() is passed no value, so the choice has to be in the shared data before the
        // call.
        data().defaultScroller = on;
        app().account.storeSignIn();
    }

    void setPrivate(bool on) const {
        // As with the scroll setting, the new value goes into the shared data first, because the
        // update is called without it.
        data().isPrivate = on;
        app().account.updatePrivateAccontStatus();
    }

    void askToLogOut() const {
        // This is the place of "Yes" in the button list below, counted from zero. It must change
        // with the order of the buttons; any other answer leaves the user signed in.
        constexpr int yes = 1;
        // The callback holds the account and not this screen, and it is bound to the app, so an
        // answer does not depend on a page that hide() may have discarded by then.
        const auto onChoice = [&account = app().account](int button) {
            if (button == yes)
                account.signOut();
        };
        app().dialogs.showAlert({.title = "Logout",
                                 .message = "Are you sure you want to logout?",
                                 .buttons = {"No", "Yes"},
                                 .onChoice = {app(), onChoice}});
    }

    // drawAvatar() sets both of these fields before it first calls rebuildAvatar(), which reads
    // them and can run again at any later rebuild call.
    Group avatarFrame_;
    float avatarSize_ = 0;
};

} // namespace

void phone_more(Navigation& navigation) {
    navigation.add<More>(screens::more);
}

} // namespace pikora
