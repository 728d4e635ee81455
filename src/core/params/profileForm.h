// The parameters of the two profile forms.
#pragma once

#include <optional>
#include <string>

namespace pikora {

/// What the user has typed so far.
struct ProfileFormValues {
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string email;
    /// As typed: MM/DD/YYYY.
    std::string dateOfBirth;
    std::string favoriteLeague;
};

struct ProfileFormParams {
    /// Present when the form comes back from the web view.
    std::optional<ProfileFormValues> values;
};

} // namespace pikora
