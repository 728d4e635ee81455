// The parameters of the screen that confirms a cash-out.
#pragma once

#include <string>

namespace pikora {

struct CashoutParams {
    /// The dollars paid out, for display. The user's balance is 0 by now.
    std::string amount = "0";
};

} // namespace pikora
