// The entry form of the sponsor's promotion, which has a gateway of its own and leaves the account alone.
#include "base/deferred.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "libs/LoadSave.h"
#include "model/forms.h"
#include "model/sponsorPromotion.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "scripts/rewards/giveawayPieces.h"
#include "ui/backgrounds.h"
#include "ui/form.h"

namespace pikora {
namespace {

/// The gateway's answer to a second entry.
constexpr int alreadyEntered = 400;

constexpr const char* consentText = "I consent to the sharing of my information with Pikora and 3rd party partners, "
                                    "and to receive marketing and promotional materials from each of them.";
constexpr const char* smallPrint = "No Purchase Necessary. 18 years of age or older. AK, HI & WA residents excluded. "
                                   "Void where prohibited. Sweepstakes ends 5/30/2021. See official rules.";

// On staging the result is the STAGING server followed by "/dev/pikoraPromoEntry", otherwise PROD
// followed by "/prod/pikoraPromoEntry". The slashes are added here, so the configured servers
// should end without one.
std::string gatewayUrl(const App& app) {
    const ServerList& gateway = app.settings.promoEntryServer;
    return (app.data.onStaging ? gateway.STAGING + "/dev" : gateway.PROD + "/prod") + "/pikoraPromoEntry";
}

void goToLobby(App& app) {
    app.navigation.gotoScene(screens::main, {Effect::SlideUp});
}

// The entry is recorded before the lobby and the sponsor's offer are opened. A list that can't be
// loaded starts out empty.
void finishEntry(App& app, const std::string& contestId) {
    const std::string& offer = app.settings.sponsorOfferUrl;
    Json entered = app.tables.loadTable(enteredPromotionsFile, Folder::Documents).value_or(Json::array());
    // Nothing here looks for an earlier entry with the same id, so each call adds one.
    entered.push(Json::object({{"id", contestId}, {"url", offer}}));
    app.tables.saveTable(entered, enteredPromotionsFile, Folder::Documents);
    goToLobby(app);
    app.links.openURL(offer);
}

// Takes the app and the id rather than the screen, so a late reply doesn't depend on the form
// still being there.
void onEntryReply(App& app, const Reply& reply, const std::string& contestId) {
    app.dialogs.setActivityIndicator(false);
    if (reply.isOk()) {
        // The entry is recorded when the user answers the alert, not when the reply arrives. The
        // id is copied into the handler for that reason.
        app.dialogs.showAlert(
            {.title = "Entry Successful",
             .message = "Congratulations! You're officially entered.",
             .onChoice = {app.api.signIn(), [&app, contestId](int) { finishEntry(app, contestId); }}});
    } else if (!reply.isError && reply.status == alreadyEntered) {
        // A second entry leads to the lobby too, but it records nothing and opens no offer.
        app.dialogs.showAlert({.title = "Duplicate Entry",
                               .message = "You've already entered this sweepstakes.  Good luck!",
                               .onChoice = {app.api.signIn(), [&app](int) { goToLobby(app); }}});
    } else {
        // No action is attached here, so the form stays up with its text for another try.
        app.dialogs.showAlert(
            {.title = "Entry Error",
             .message = "Looks like there was an issue with your sweepstakes entry. Please try again."});
    }
}

class SweepstakesZedu final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        // The form has to exist before anything below, as the sponsor art, the fields and the
        // small print are all added to it.
        form_.emplace(*this, ui::FormOptions{.highlight = ui::Highlight::EveryFocused,
                                             .offsetForField = [this](Rect) { return visible().height / 4; }});
        addSponsorArt();
        form_->addFields({{.id = FormField::FirstName, .title = "FIRST NAME"}});
        form_->addFields({{.id = FormField::Email, .title = "EMAIL"}});
        form_->addConsent({.text = consentText, .boxSide = Align::Right});
        form_->addButton("SUBMIT ENTRY", [this] { submit(); });
        const Group page = form_->page();
        form_->add(legalLinks(app(), page, ui::color::blue), 26);
        // The text wraps at the width of the form's next strip, so it lines up with the rest of
        // the page.
        form_->add(page.text(smallPrint, {.size = 18, .color = ui::color::slate, .width = form_->nextStrip(0).width}),
                   18);
    }

    void addSponsorArt() {
        // The art takes 44% of the height but leaves at least 580 units for the form. At a height
        // of 1000 that makes 420 rather than 440, and at 1200 it makes 528.
        const float height = std::min(visible().height * 0.44F, visible().height - 580);
        const Rect art = addHeaderArt(*form_, "images/adSponsor.png", height, [this] {
            navigation().gotoScene(screens::main, {Effect::SlideDown, 250ms});
        });
        const Group page = form_->page();
        page.image("images/adTitle.png").anchored(anchor::top).at(art.centerX(), height * 0.04F);
        page.image("images/adLabel.png").anchored(anchor::bottomRight).at(art.right() - 12, art.bottom() - 12);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            form_->closeKeyboard();
            app().phone.setStatusBar(StatusBar::LightTransparent);
            navigation().enterScene(screens::sweepstakesZedu);
        }
    }

    void hide(Phase phase) override {
        // The back key leads to this same form, and must not cost what was typed.
        if (phase != Phase::Did)
            return;
        form_->closeKeyboard();
        // The contents are dropped only if another scene has become current. The keyboard is
        // closed in both cases.
        if (navigation().currentScene() != name())
            discard();
    }

    void submit() {
        // The fields are read once, so what is checked is also what is sent. A user without an id
        // is sent as an empty string.
        const PromoEntry entry{.state = data().maxMindState,
                               .email = form_->text(FormField::Email),
                               .firstName = form_->text(FormField::FirstName),
                               .uuid = data().userUrlId.value_or(""),
                               .contestUrl = currentContestId(data())};
        // An entry that the form doesn't accept ends here, before any request or activity
        // indicator.
        if (!form_->accept(checkPromoForm(entry, form_->optedIn())))
            return;
        Api& api = app().api;
        // The reply handler copies the id because the entry is a local, and it holds the app
        // instead of this screen.
        const auto onReply = [&app = app(), id = entry.contestUrl](const Reply& reply) {
            onEntryReply(app, reply, id);
        };
        api.send({.url = gatewayUrl(app()),
                  .method = "POST",
                  .headers = api.headers(HeaderSet::StandardWithToken),
                  .body = encode(entry).dump()},
                 {api.signIn(), onReply});
        form_->closeKeyboard();
        // The indicator stays until onEntryReply takes it down, which it does first for every kind
        // of reply.
        app().dialogs.setActivityIndicator(true);
    }

    // Empty until create fills it. The other methods use it without a check, so they rely on
    // create having run.
    Deferred<ui::Form> form_;
};

} // namespace

void phone_sweepstakesZedu(Navigation& navigation) {
    navigation.add<SweepstakesZedu>(screens::sweepstakesZedu);
}

} // namespace pikora
