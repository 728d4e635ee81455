// The requests that create and change the user's profile, and what their replies mean to the user.
#pragma once

#include "base/json.h"

namespace pikora {

struct CreateAccountRequest {
    std::string firstName;
    std::string lastName;
    std::string newUserName;
    std::string email;
    /// Year-month-day.
    std::optional<std::string> dateOfBirth;
    std::optional<std::string> favoriteLeague;
    bool nflOptIn = true;
};

struct PostalAddress {
    std::string address;
    std::string address2;
    std::string city;
    std::string state;
    std::string zipCode;
};

/// Beside the names and the e-mail it sends the birth date and the league when it has both, else the address.
struct UpdateAccountRequest {
    std::string firstName;
    std::string lastName;
    std::string email;
    /// Year-month-day.
    std::optional<std::string> dateOfBirth;
    std::optional<std::string> favoriteLeague;
    std::optional<PostalAddress> address;

    bool sendsBirthDateAndLeague() const { return dateOfBirth && favoriteLeague; }
};

/// The operator's account, with the credentials that its sign-in gave.
struct LinkAccountRequest {
    std::string username;
    std::string email;
    std::string token;
    std::string webId;
    std::string signature;
};

Json encode(const CreateAccountRequest& request);
Json encode(const UpdateAccountRequest& request);
Json encode(const LinkAccountRequest& request);

struct SuccessReply {
    bool success = false;
    std::vector<std::string> errors;
};

SuccessReply decodeSuccessReply(const Json& json);

/// Who asked. Each knows the error codes of the one before it, and more.
enum class ProfileRequest { UpdateAccount, CreateAccount, CreateFromProfileForm };

/// The message of the alert "Error" for a refused request.
std::string profileErrorMessage(const SuccessReply& reply, ProfileRequest request);

} // namespace pikora
