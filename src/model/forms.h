// The profile, shipping, giveaway and promotion forms: what each holds, its ordered checks, and what it sends.
//
// Texts are taken as typed: one of blanks alone counts as filled.
#pragma once

#include "model/formRules.h"
#include "model/profile.h"

#include <array>

namespace pikora {

/// What the user has typed so far.
struct ProfileFormValues {
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string email;
    /// As typed: MM/DD/YYYY.
    std::string dateOfBirth;
    /// Empty until one is chosen.
    std::string favoriteLeague;
};

inline constexpr std::array favoriteLeagues{"NBA", "NFL", "NCAAF", "NCAAB",  "NASCAR", "MLB",
                                            "NHL", "MLS", "PGA",   "BOXING", "MMA"};

/// What decides a form's checks beside its texts.
struct Applicant {
    /// An account holder is never asked for a user name.
    bool hasAccount = false;
    bool optedIn = true;
};

FormCheck checkProfileForm(const ProfileFormValues& values, Applicant applicant, std::int64_t nowSeconds);

struct ShippingFormValues {
    std::string firstName;
    std::string lastName;
    std::string email;
    PostalAddress postal;
};

FormCheck checkShippingForm(const ShippingFormValues& values, bool optedIn);

struct GiveawayEntry {
    std::string email;
    std::string lastName;
    std::string firstName;
    std::string contestUrlId;
};

FormCheck checkGiveawayForm(const GiveawayEntry& entry, std::string_view username, Applicant applicant);
Json encode(const GiveawayEntry& entry);

struct PromoEntry {
    /// The user's state by IP address.
    std::string state;
    std::string email;
    std::string firstName;
    /// The user's public id.
    std::string uuid;
    std::string contestUrl;
};

FormCheck checkPromoForm(const PromoEntry& entry, bool optedIn);
Json encode(const PromoEntry& entry);

} // namespace pikora
