// Asks where a physical prize of the wheel is to be shipped.
#include "base/deferred.h"
#include "core/account.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/params/prize.h"
#include "core/screens.h"
#include "core/website.h"
#include "model/forms.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/form.h"

namespace pikora {
namespace {

// Builds a shipping form filled in from the profile, checks what is typed and sends it as the
// account's shipping address. The form is made in create and the later steps all work on it, up to
// claim, which reads it back. The prize itself is not touched here: the params this screen was
// opened with are handed on to the share screen once the address update calls back.
constexpr const char* consentText = "I agree to share my personal information with the NFL for its marketing and other "
                                    "purposes as described in the Orvel Sports Pikora Privacy Policy.";

class PrizeWheelClaimPrize final : public ScreenWith<PrizeParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        const auto showPolicy = [this] { showWebsitePage(app(), WebsitePage::PrivacyPolicy, privacyPolicyTitle); };
        ui::navyBackground(*this);
        // Must come before the heading, the fields and the button, since each of them is added to
        // this form.
        form_.emplace(*this, ui::FormOptions{.returnKey = ui::ReturnKey::NextField});
        addHeading();
        // The heading is added before this call, so it stays outside the card; the fields, the
        // consent and the button come between beginCard and endCard.
        form_->beginCard();
        addFields();
        form_->addConsent({.text = consentText, .onTextTap = showPolicy});
        form_->addButton("CLAIM PRIZE", [this] { claim(); });
        form_->endCard();
        // Runs after addFields, because the profile's values need fields to go into.
        form_->fillInProfile();
    }

    void addHeading() {
        const Group page = form_->page();
        // Leaves one margin free on either side of the heading.
        const float width = form_->area().width - 2 * ui::margin;
        // The space above the heading grows with the screen: a visible height of 1200 gives 54,
        // while the gap to the line below stays at 6.
        form_->add(page.text("CONGRATULATIONS",
                             {.font = ui::font::industry, .size = 52, .color = ui::color::gold, .maxWidth = width}),
                   visible().height * 0.045F);
        form_->add(page.text("Please confirm and add shipping info to claim your prize.",
                             {.size = 26, .color = ui::color::white, .width = 460}),
                   6);
        form_->skip(26);
    }

    void addFields() {
        using enum FormField;
        form_->addFields({{.id = FirstName, .title = "FIRST NAME"}});
        form_->addFields({{.id = LastName, .title = "LAST NAME"}});
        form_->addFields({{.id = Email, .title = "EMAIL"}});
        form_->addFields({{.id = Address,
                           .title = "ADDRESS",
                           .hint = "Shipping only available to US territories.",
                           .error = "Address needed for shipment."}});
        form_->addFields({{.id = City, .title = "CITY"}, {.id = State, .title = "STATE"}});
        form_->addFields({{.id = Apartment, .title = "APT, STE, ETC."}, {.id = ZipCode, .title = "ZIP CODE"}});
    }

    void show(Phase phase) override {
        if (phase == Phase::Will) {
            form_->closeKeyboard();
            app().phone.setStatusBar(StatusBar::LightTransparent);
        }
    }

    void hide(Phase phase) override {
        // Waits until the screen has gone, then closes the keyboard before discard, as the form
        // belongs to the screen that is being dropped.
        if (phase == Phase::Did) {
            form_->closeKeyboard();
            discard();
        }
    }

    void claim() {
        using enum FormField;
        // The form is read once, so the check below and the request after it work on the same
        // text. The apartment travels as the second address line.
        const ShippingFormValues typed{.firstName = form_->text(FirstName),
                                       .lastName = form_->text(LastName),
                                       .email = form_->text(Email),
                                       .postal = {.address = form_->text(Address),
                                                  .address2 = form_->text(Apartment),
                                                  .city = form_->text(City),
                                                  .state = form_->text(State),
                                                  .zipCode = form_->text(ZipCode)}};
        // A form that is not accepted ends the claim here: nothing is sent, and the user stays on
        // the screen to correct it.
        if (!form_->accept(checkShippingForm(typed, form_->optedIn())))
            return;
        // The move to the share screen waits for this callback instead of following the call
        // directly. It passes params() on unchanged, as the next screen needs the prize to choose
        // its text and card.
        app().account.updateShippingAddress(
            {.firstName = typed.firstName, .lastName = typed.lastName, .email = typed.email, .address = typed.postal},
            {*this, [this] { navigation().gotoScene(screens::prizeWheelShare, {}, params()); }});
    }

    Deferred<ui::Form> form_;
};

} // namespace

void phone_prizeWheelClaimPrize(Navigation& navigation) {
    navigation.add<PrizeWheelClaimPrize>(screens::prizeWheelClaimPrize);
}

} // namespace pikora
