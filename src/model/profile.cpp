/*
 * Writes the profile requests as JSON, reads the reply, and turns a refusal into a message for the
 * user. The `encode` overloads decide which keys a body has, since some fields are sent only under
 * conditions. `decodeSuccessReply` keeps the server's error codes as text, and
 * `profileErrorMessage` looks the first of them up in a table that also depends on which request
 * was made.
 */
#include "model/profile.h"

#include "base/lists.h"
#include "model/wire.h"

namespace pikora {
namespace {

struct ErrorCode {
    std::string_view code;
    // The earliest request, in the order of the `ProfileRequest` enumerators, for which the code
    // has its own message. Reordering that enum changes which messages appear.
    ProfileRequest knownFrom;
    std::string_view message;
};

constexpr std::string_view userNameUnavailable = "This username is unavailable. Please try again.";
constexpr std::string_view unknownError = "Sorry, unable to complete your request. Please try again.";

// The server really does end its two limit codes with two parentheses.
constexpr ErrorCode errorCodes[] = {
    {"FIRST_NAME_MAX_CHAR_LIMIT(50))", ProfileRequest::UpdateAccount, "You have exceeded max character length."},
    {"LAST_NAME_MAX_CHAR_LIMIT(50))", ProfileRequest::UpdateAccount, "You have exceeded max character limit."},
    {"FIRST_NAME_CHECK_FAILED", ProfileRequest::UpdateAccount, "First name is unavailable. Please try again."},
    {"LAST_NAME_CHECK_FAILED", ProfileRequest::UpdateAccount, "Last name is unavailable. Please try again."},
    {"ACCOUNT_ALREADY_EXISTS", ProfileRequest::CreateAccount, userNameUnavailable},
    {"USERNAME_CHECK_FAILED", ProfileRequest::CreateAccount, userNameUnavailable},
    {"DUPLICATE_USER_NAME", ProfileRequest::CreateAccount, userNameUnavailable},
    {"USERNAME_CHAR_LIMIT_MIN(4)_MAX(15)", ProfileRequest::CreateFromProfileForm,
     "Username needs to be greater than 4 characters"},
};

} // namespace

Json encode(const CreateAccountRequest& request) {
    Json body = Json::object({{"firstName", request.firstName},
                              {"lastName", request.lastName},
                              {"newUserName", request.newUserName},
                              {"email", request.email},
                              {"nflOptIn", request.nflOptIn}});
    // An absent league or birth date leaves its key out altogether, instead of sending an empty
    // value.
    if (request.favoriteLeague)
        body.set("favoriteLeague", *request.favoriteLeague);
    if (request.dateOfBirth)
        body.set("dateOfBirth", *request.dateOfBirth);
    return body;
}

Json encode(const UpdateAccountRequest& request) {
    Json body =
        Json::object({{"firstName", request.firstName}, {"lastName", request.lastName}, {"email", request.email}});
    // The two groups exclude each other: with both a birth date and a league, an address is not
    // sent even if present. With only one of the two and no address, just the names and the e-mail
    // go out.
    if (request.sendsBirthDateAndLeague()) {
        body.set("favoriteLeague", request.favoriteLeague.value_or(""));
        body.set("dateOfBirth", request.dateOfBirth.value_or(""));
    } else if (const auto& postal = request.address) {
        body.set("address", postal->address);
        body.set("address2", postal->address2);
        body.set("city", postal->city);
        body.set("state", postal->state);
        // The key differs from the field name here, unlike in the lines above.
        body.set("postalCode", postal->zipCode);
    }
    return body;
}

Json encode(const LinkAccountRequest& request) {
    return Json::object({{"username", request.username},
                         {"email", request.email},
                         {"token", request.token},
                         {"webId", request.webId},
                         {"signature", request.signature}});
}

// Only a JSON true counts as success; a missing key does not.
SuccessReply decodeSuccessReply(const Json& json) {
    return {.success = json["success"].isTrue(), .errors = decodeList(json["errors"], textOf)};
}

// `DUPLICATE_USER_NAME` has its own message for `CreateAccount` and `CreateFromProfileForm`, but
// gives the general one for `UpdateAccount`, which comes before them. Codes after the first are
// not looked at.
std::string profileErrorMessage(const SuccessReply& reply, ProfileRequest request) {
    const auto* known = findIf(errorCodes, [&](const ErrorCode& error) {
        // The check for an empty list has to come first, because `front()` on an empty vector is
        // undefined.
        return !reply.errors.empty() && error.code == reply.errors.front() && error.knownFrom <= request;
    });
    return std::string(known ? known->message : unknownError);
}

} // namespace pikora
