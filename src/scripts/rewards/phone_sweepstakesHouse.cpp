// The giveaway's entry form. It also completes or updates the user's app account with what is typed.
#include "base/deferred.h"
#include "core/account.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/screens.h"
#include "model/forms.h"
#include "platform/dialogs.h"
#include "platform/phone.h"
#include "scripts/rewards/giveawayPieces.h"
#include "ui/backgrounds.h"
#include "ui/form.h"

namespace pikora {
namespace {

// Builds the entry form, checks it and sends two requests from it: one for the user's account and
// one for the entry. Whether the user already has an account, held in data().qnaAccount, decides
// the header picture, whether a username is asked for, and whether the account is updated or
// created. The reply to the entry is handled by a free function that needs only the app, so it
// works without the screen; closing the form is passed to it as a separate callback.
constexpr float headerAspect = 340.F / 640;
constexpr int unauthorized = 401;
constexpr int serverError = 500;

constexpr const char* smallPrint =
    "NO PURCHASE NECESSARY. A PURCHASE WILL NOT IMPROVE YOUR CHANCES OF WINNING. The odds of winning depend on the "
    "number of entries. Void where prohibited. Open only to legal residents of the 49 U.S. states and D.C. (excluding "
    "WA) who are 18 years of age or older. The grand prize is either $250,000, paid as a check, or a house of the "
    "winner's choice in the U.S. with a total purchase price of no more than $250,000. The house pictured is an "
    "illustration only. The sweepstakes is subject to the full Official Rules.";

/// An accepted entry is confirmed even if the form has gone meanwhile.
void onEntryReply(App& app, const Reply& reply, Callback<int> closeForm) {
    platform::Dialogs& dialogs = app.dialogs;
    // Comes before any branch, so the indicator that submit turned on goes away whatever the
    // outcome.
    dialogs.setActivityIndicator(false);
    if (reply.isError) {
        dialogs.showAlert({.title = "Submission Error", .message = "There was a problem submitting your entry."});
    } else if (reply.status == unauthorized) {
        dialogs.showAlert({.title = "Invalid Token", .message = "You need to refresh your user token."});
    } else if (reply.status == serverError) {
        dialogs.showAlert(
            {.title = "Something Happened", .message = "There's an error with your submission. Please try again."});
    } else if (reply.isOk() && reply.response == "success") {
        // Both conditions are needed: the request must have gone through and the server must have
        // answered with exactly this word.
        app.navigation.showOverlay(screens::sweepstakesEntryConfirm, {Effect::FromBottom, 650ms});
    } else if (reply.isOk()) {
        // The request went through but the entry was not confirmed. This is the one alert that
        // closes the form, and only once the user has answered it; the others leave the form open
        // for another attempt.
        dialogs.showAlert({.title = "Submission Error",
                           .message = "Looks like something went wrong - please try again.",
                           .onChoice = std::move(closeForm)});
    }
}

class SweepstakesHouse final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        form_.emplace(*this, ui::FormOptions{.highlight = ui::Highlight::EveryFocused});
        // The picture's height follows the width at 340 to 640, so a visible width of 1280 gives
        // 680.
        addHeaderArt(*form_,
                     data().qnaAccount ? "images/sweepstakesConfirmInfo@2x.png"
                                       : "images/sweepstakesCompleteInfo@2x.png",
                     visible().width * headerAspect, [this] { close(); });

        form_->addFields({{.id = FormField::FirstName, .title = "FIRST NAME"}});
        form_->addFields({{.id = FormField::LastName, .title = "LAST NAME"}});
        // Only a new account needs a username, which sendAccount passes to createAccount.
        if (!data().qnaAccount)
            form_->addFields({{.id = FormField::Username, .title = "USERNAME"}});
        form_->addFields({{.id = FormField::Email, .title = "EMAIL"}});
        // Follows the last of the fields, so that each of them is there to be filled in.
        form_->fillInProfile();

        form_->addConsent({.text = ui::leagueConsentText("Pikora")});
        form_->addButton("ENTER SWEEPSTAKES", [this] { submit(); });
        const Group page = form_->page();
        // The form's own strip sets the width, so the small print wraps in line with the fields
        // above it.
        form_->add(page.text(smallPrint, {.size = 17, .color = ui::color::slate, .width = form_->nextStrip(0).width}),
                   24);
        form_->add(legalLinks(app(), page, ui::color::blue), 22);
        form_->skip(8);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            form_->closeKeyboard();
            app().phone.setStatusBar(StatusBar::LightTransparent);
            // Whoever leaves without entering is offered the sponsor's promotion on the way back.
            navigation().enterScene(screens::sweepstakesZedu);
        }
    }

    void submit() {
        // One entry serves the check, the account request and the post, so all three work from the
        // same text.
        const GiveawayEntry entry{.email = form_->text(FormField::Email),
                                  .lastName = form_->text(FormField::LastName),
                                  .firstName = form_->text(FormField::FirstName),
                                  .contestUrlId = currentContestId(data())};
        const std::string username = form_->text(FormField::Username);
        // Tells the check whether there is an account, and with it whether the form asked for a
        // username.
        const Applicant applicant{.hasAccount = data().qnaAccount, .optedIn = form_->optedIn()};
        // Nothing is sent, for the account or the entry, until the form has been accepted.
        if (!form_->accept(checkGiveawayForm(entry, username, applicant)))
            return;

        // Sent ahead of the location check, so the account is created or updated even when the
        // entry is then turned down for its location.
        sendAccount(entry, username);
        // The alert ends the attempt before the entry is posted and before the indicator is turned
        // on; the form stays open.
        if (!app().location.checkLocationValidity()) {
            return app().dialogs.showAlert(
                {.title = "Invalid Location", .message = "You're attempting to enter from an invalid location."});
        }
        // This callback is tied to the screen because it closes it. The reply handler below
        // captures the app and a copy of this callback, but not the screen itself.
        const Callback<int> closeForm{*this, [this](int) { close(); }};
        const auto onReply = [&app = app(), closeForm](const Reply& reply) { onEntryReply(app, reply, closeForm); };
        // The reply is tied to the sign-in and not to this screen, so leaving the form does not
        // lose the confirmation.
        app().api.post("/qna/enterGiveaway", HeaderSet::StandardWithToken, encode(entry),
                       {app().api.signIn(), onReply});
        app().dialogs.setActivityIndicator(true);
    }

    /// The entry does not wait for this request, nor depend on it.
    void sendAccount(const GiveawayEntry& entry, const std::string& username) const {
        // An update carries names and email only; the username is set when the account is created.
        if (data().qnaAccount) {
            app().account.updateAccount(
                {.firstName = entry.firstName, .lastName = entry.lastName, .email = entry.email});
        } else {
            app().account.createAccount({.firstName = entry.firstName,
                                         .lastName = entry.lastName,
                                         .newUserName = username,
                                         .email = entry.email});
        }
    }

    Deferred<ui::Form> form_;
};

} // namespace

void phone_sweepstakesHouse(Navigation& navigation) {
    navigation.add<SweepstakesHouse>(screens::sweepstakesHouse);
}

} // namespace pikora
