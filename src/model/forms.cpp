/*
 * Runs each form's values through one FormCheck chain, whose order decides which problem the user
 * hears of first, and encodes the giveaway and promotion entries as JSON. The profile and shipping
 * forms mostly mark fields, while the other two raise alerts only. The checks and the encoders are
 * independent: encoding an entry does not check it.
 */
#include "model/forms.h"

#include "base/text.h"

namespace pikora {
namespace {

// Sets only the message, so the title stays at the default "Error".
FormAlert emptyAlert(std::string_view what) {
    return {.message = concat(what, " cannot be empty. Please check and try again.")};
}

FormAlert optInAlert() {
    return {"Must Opt-In", "You must opt-in to be eligible for this contest."};
}

FormAlert invalidEmailAlert() {
    return {"Invalid Email", "Your email is not valid. Please re-enter your email and try again."};
}

} // namespace

// Each condition is computed even after an earlier one has failed, but only the first failure is
// recorded. A missing user name raises an alert instead of marking its field. The birth date must
// pass as a whole, so a malformed date and an age under 18 mark the same field.
FormCheck checkProfileForm(const ProfileFormValues& values, Applicant applicant, std::int64_t nowSeconds) {
    return FormCheck()
        .require(!values.firstName.empty(), FormField::FirstName)
        .require(!values.lastName.empty(), FormField::LastName)
        .require(applicant.hasAccount || !values.username.empty(), emptyAlert("Username"))
        .require(holdsEmailAddress(values.email), FormField::Email)
        .require(adultBirthDate(values.dateOfBirth, nowSeconds).has_value(), FormField::DateOfBirth)
        .require(!values.favoriteLeague.empty(), FormField::FavoriteLeague)
        .require(applicant.optedIn, optInAlert());
}

// The apartment has no check, so its field is never cleared or marked here.
FormCheck checkShippingForm(const ShippingFormValues& values, bool optedIn) {
    return FormCheck()
        .require(!values.firstName.empty(), FormField::FirstName)
        .require(!values.lastName.empty(), FormField::LastName)
        .require(holdsEmailAddress(values.email), FormField::Email)
        .require(!values.postal.address.empty(), FormField::Address)
        .require(!values.postal.city.empty(), FormField::City)
        .require(!values.postal.state.empty(), FormField::State)
        .require(!values.postal.zipCode.empty(), FormField::ZipCode)
        .require(optedIn, optInAlert());
}

// Emptiness is tested before form, so an empty e-mail gets the "cannot be empty" text and not the
// invalid one. The form of the address comes last, after the opt-in.
FormCheck checkGiveawayForm(const GiveawayEntry& entry, std::string_view username, Applicant applicant) {
    return FormCheck()
        .require(!entry.email.empty(), emptyAlert("Email"))
        .require(!entry.firstName.empty(), emptyAlert("First name"))
        .require(!entry.lastName.empty(), emptyAlert("Last name"))
        .require(applicant.hasAccount || !username.empty(), emptyAlert("Username"))
        .require(applicant.optedIn, optInAlert())
        .require(holdsEmailAddress(entry.email), invalidEmailAlert());
}

// The user name that the check takes is not part of what is sent.
Json encode(const GiveawayEntry& entry) {
    return Json::object({{"email", entry.email},
                         {"lastName", entry.lastName},
                         {"firstName", entry.firstName},
                         {"contestUrlId", entry.contestUrlId}});
}

// Looks at the e-mail, the first name and the opt-in only; an empty state, id or contest address
// passes.
FormCheck checkPromoForm(const PromoEntry& entry, bool optedIn) {
    return FormCheck()
        .require(!entry.email.empty(), emptyAlert("Email"))
        .require(!entry.firstName.empty(), emptyAlert("First name"))
        .require(optedIn, optInAlert())
        .require(holdsEmailAddress(entry.email), invalidEmailAlert());
}

// The last name is sent as an empty text, since the entry holds none.
Json encode(const PromoEntry& entry) {
    return Json::object({{"state", entry.state},
                         {"email", entry.email},
                         {"firstName", entry.firstName},
                         {"uuid", entry.uuid},
                         {"contestUrl", entry.contestUrl},
                         {"promoName", "CAMPING_WORLD"},
                         {"lastName", ""}});
}

} // namespace pikora
