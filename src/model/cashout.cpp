/*
 * Limits what is typed into the cash-out form, checks the finished form, encodes it for the server
 * and judges the reply. byteLimit ties the first two steps together: cashoutFieldText cuts text to
 * the limit, and checkCashoutForm wants the state, ZIP code and parts of the birth date to fill it
 * exactly. A new limit therefore changes both.
 */
#include "model/cashout.h"

#include "base/text.h"

#include <algorithm>

namespace pikora {
namespace {

constexpr int lastMonth = 12;
constexpr int lastDay = 31;

// The limits count bytes, not letters: an accented letter in UTF-8 uses up two or more.
std::size_t byteLimit(FormField field) {
    switch (field) {
    case FormField::State:
    case FormField::Month:
    case FormField::Day: return 2;
    case FormField::Year: return 4;
    case FormField::ZipCode: return 5;
    case FormField::City: return 20;
    default: return 40;
    }
}

bool fills(FormField field, std::string_view text) {
    return text.size() == byteLimit(field);
}

bool fillsWithDigits(FormField field, std::string_view text) {
    return fills(field, text) && std::ranges::all_of(text, isDigit);
}

bool countsUpTo(int last, FormField field, std::string_view text) {
    const auto number = parseInteger(text).value_or(0);
    // Month and day need both digits, so "7" fails and "07" passes; "00" and, for a month, "13"
    // fail on the range. The digit test also keeps out a sign, as in "+7".
    return fillsWithDigits(field, text) && number >= 1 && number <= last;
}

FormAlert problem(std::string_view what) {
    return {.message = concat(what, ". Please check and try again.")};
}

} // namespace

std::string cashoutFieldText(FormField field, std::string_view typed) {
    // Only the state is put in capitals: "ny" becomes "NY".
    const std::string text = field == FormField::State ? upperCase(typed) : std::string(typed);
    return std::string(firstBytes(text, byteLimit(field)));
}

FormCheck checkCashoutForm(const CashoutRequest& request) {
    // An empty month, day or year fails two requirements; the one for emptiness is stated first
    // and has its own message.
    return FormCheck()
        .require(!request.payPalEmail.empty(), problem("Empty email field"))
        .require(holdsEmailAddress(request.payPalEmail),
                 {"Invalid Email", "Your email is empty or not valid. Please re enter your email and try again."})
        .require(!request.address.empty(), problem("Empty address field"))
        .require(!request.city.empty(), problem("Empty city field"))
        .require(fills(FormField::State, request.state), problem("Invalid State"))
        .require(fills(FormField::ZipCode, request.postalCode), problem("Invalid Zipcode"))
        .require(!request.birthMonth.empty(), problem("Empty month field"))
        .require(countsUpTo(lastMonth, FormField::Month, request.birthMonth), problem("Invalid Month"))
        .require(!request.birthDay.empty(), problem("Empty day field"))
        .require(countsUpTo(lastDay, FormField::Day, request.birthDay), problem("Invalid day"))
        .require(!request.birthYear.empty(), problem("Empty year field"))
        .require(fillsWithDigits(FormField::Year, request.birthYear), problem("Invalid year"));
}

Json encode(const CashoutRequest& request) {
    // The server wants the keys of the names and the social security number, which the app never asks for.
    return Json::object({{"firstName", "FirstName"},
                         {"lastName", "LastName"},
                         {"address", request.address},
                         {"city", request.city},
                         {"state", request.state},
                         {"postalCode", request.postalCode},
                         {"birthDay", request.birthDay},
                         {"birthMonth", request.birthMonth},
                         {"birthYear", request.birthYear},
                         {"ssn", "000-00-0000"},
                         {"payPalEmail", request.payPalEmail}});
}

bool isCashoutAccepted(const Json& reply) {
    // Both tests are needed: a reply whose "errors" is absent or is something other than a list
    // does not count as accepted, only one with an empty list does.
    return reply["errors"].isArray() && reply["errors"].items().empty();
}

} // namespace pikora
