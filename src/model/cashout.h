// Paying the balance out to PayPal: who may, what the form takes, and what the server's answer means.
#pragma once

#include "base/json.h"
#include "model/formRules.h"

namespace pikora {

constexpr bool canCashOut(double balanceDollars) {
    constexpr double leastDollars = 10;
    return balanceDollars >= leastDollars;
}

/// It names no amount: the server pays the whole balance.
struct CashoutRequest {
    std::string payPalEmail;
    std::string address;
    std::string city;
    std::string state;
    std::string postalCode;
    std::string birthMonth;
    std::string birthDay;
    std::string birthYear;
};

/// What a field of the cash-out form keeps of a typed text.
std::string cashoutFieldText(FormField field, std::string_view typed);

/// The user's age and state are left to the server.
FormCheck checkCashoutForm(const CashoutRequest& request);

Json encode(const CashoutRequest& request);

/// Only an empty list of errors is an acceptance; a reply without the list is not.
bool isCashoutAccepted(const Json& reply);

} // namespace pikora
