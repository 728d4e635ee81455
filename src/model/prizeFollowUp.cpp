/*
 * Picks the message and the analytics action for a won prize by looking its type up in a fixed
 * table. The support address is not part of the table, so each text is stored as the piece before
 * it and the piece after it, and `prizeFollowUp` joins the three. A type that the table lacks gets
 * a general text and no action.
 */
#include "model/prizeFollowUp.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

struct Wording {
    std::string_view type;
    // A plain C string, because it converts implicitly to the optional string in `PrizeFollowUp`;
    // a `std::string_view` would not.
    const char* analyticsAction;
    std::string_view beforeAddress;
    std::string_view afterAddress;
};

// Types are compared exactly, including case. The pieces carry their own spaces and line breaks
// around the address, since the join adds none.
constexpr Wording wordings[] = {
    {"CONTEST_ENTRY", "Prize_Won_PrivateContest",
     "Please lookout for an email at the end of the week with instructions on how and when to use your ticket to enter the Private Contest. We will send you the link to access the Private Contest through the email address associated with your Orvel Pikora account. \n\nContact support at ",
     " \nfor any questions regarding your prize."},
    {"PHYSICAL", "Prize_Won_Physical",
     "Your prize will be sent to your address \nyou listed on your profile. Lookout for a \nconfirmation email with the address you \nhave provided. Delivery days may vary \ndepending on time of the year, please \nnote we only ship within the US \nterritories. \n\nContact support at \n",
     " for any \nquestions regarding your prize."},
    {"NFT", "Prize_Won_NFT",
     "Please look out for instructions on how \nand when to claim your prize. We will \nsend you the information through the \nemail address associated with your Orvel \nBet Pikora account.\n\n Contact support at \n",
     " for any \nquestions regarding your prize"},
    {"LIVE_EVENT", "Prize_Won_Event",
     "Please look out for instructions on how \nand when to claim your ticket for the Live Event. We will send you the information through the email address associated with your Orvel Bet Pikora account.\n\n Contact support at \n",
     " for any questions regarding your prize."},
    {"MONEY", "Prize_Won_Cash",
     "Your Cash prize will be credited to your \nOrvel Bet Pikora account. Our support \nwill reach out for payout if needed. \n\nContact support at \n",
     " for any \nquestions regarding your prize."},
    {"FREE_BETS", "Prize_Won_Freebet",
     "Your Free bets will be credited to your \nOrvel Bet Pikora account soon. \n\nContact support at \n",
     " for any \nquestions regarding your prize."},
};

// Used for any type without a row above, so it must not promise a particular kind of prize or
// delivery.
constexpr std::string_view generalBeforeAddress =
    "Your prize has been credited to your\n Pikora Account. Please allow 1-2\n business days for your account balance\n to be updated.\n\n Contact support at\n ";
constexpr std::string_view generalAfterAddress = " for any\n questions regarding your prize.";

} // namespace

PrizeFollowUp prizeFollowUp(const WheelPrize& prize, std::string_view supportEmail) {
    const Wording* wording = findIf(wordings, [&](const Wording& it) { return it.type == prize.type; });
    // `analyticsAction` stays empty here, which is how a caller can tell that the type was not
    // found.
    if (!wording)
        return {.text = concat(generalBeforeAddress, supportEmail, generalAfterAddress)};
    return {.text = concat(wording->beforeAddress, supportEmail, wording->afterAddress),
            .analyticsAction = wording->analyticsAction};
}

} // namespace pikora
